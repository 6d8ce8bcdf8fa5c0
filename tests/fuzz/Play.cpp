/*
 * Drives the game's singletons through table lookups, item use, spins and payouts, then packs and
 * unpacks the save. The caller must have put the player and the tuning in place; a failure shows
 * as a stopped run, not as a result.
 */
#include <cstdlib>

#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/player/SaveFile.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "tests/fuzz/Harness.h"

namespace {

// Fixed, so that an input replays alike whatever the real time is.
constexpr int64_t kNow = 1'900'000'000;

void lookUpTables(int level) {
  const ConfigMan& tables = *ConfigMan::getInstance();
  std::vector<int64_t> amounts;
  tables.getChestPayout(level, amounts);
  tables.getMeteorPayout(level, amounts);
  int start = 0;
  int end = 0;
  tables.getFishShowRegion(level, start, end);
  tables.checkNewNews();
  ConfigMan::isInTimeRange(kNow, tables.night);
}

void spinEachLayout(Game& game, LogicMan& logic) {
  logic.calculateUnlockedSlots();
  for (const int machine : {1, 2, 3}) {
    if (game.setCurSlotId(machine)) {
      game.genRandomResult();
      logic.startSpin();
      // The change between the two spins lets the second run at another bet level.
      logic.changeBetLevel(true);
      logic.startSpin();
    }
    // Leaves the machine even when entering it was refused, so that the next one starts from none.
    game.setCurSlotId(Game::kNoSlot);
  }
}

}  // namespace

void fuzz::play() {
  Game& game = *Game::getInstance();
  LogicMan& logic = *LogicMan::getInstance();
  game.setServerTime(kNow);
  lookUpTables(game.level);

  for (unsigned slot = 0; slot < Inventory::kSlotCount; ++slot) game.inventory.use(slot);
  spinEachLayout(game, logic);
  logic.collectBonus();
  logic.checkExtraFishOutput();
  logic.collectFishCoin();
  logic.checkTimeoutBuffs();
  std::vector<BuffInfo> buffs;
  logic.collectBuffInfos(buffs, false);

  // Whatever has happened, the next start must be able to read the save.
  if (PlayerRecord loaded; !unpackSave(packSave(game), loaded) || loaded.coins != game.coins) std::abort();
}
