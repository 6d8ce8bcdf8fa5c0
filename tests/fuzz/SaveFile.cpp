#include "game/data/player/SaveFile.h"

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/tank/TankCoins.h"
#include "tests/fuzz/Harness.h"

namespace {

/// The most that loading one save, and entering a machine with it, may hold at once; the seeds and their mutations stay
/// within a quarter of it. A save is a few kilobytes, and what the game builds from it is bounded by the game's own
/// limits, not by the values that it holds.
constexpr int64_t kMostForASave = int64_t{4} << 20;

/// Loads the record as the flow does, a player without slots getting them and the starting items.
void becomePlayer(const PlayerRecord& player) {
  Game& game = *Game::getInstance();
  static_cast<PlayerRecord&>(game) = player;
  if (game.inventory.items.empty()) {
    game.inventory.init();
    LogicMan::getInstance()->addInitItems();
  }
}

/// Enters each machine that the player has opened, and builds what its scene builds from the player's tank.
void enterEachMachine() {
  Game& game = *Game::getInstance();
  LogicMan::getInstance()->calculateUnlockedSlots();
  for (const int machine : game.unlockedSlots) {
    if (!game.setCurSlotId(machine)) continue;
    const auto flightLayer = engine::make<engine::Node>();
    flightLayer->addChild(engine::make<TankCoins>(*flightLayer, [] {}));
    game.setCurSlotId(Game::kNoSlot);
  }
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
  applyTuning(defaultTuning());
  Game& game = *Game::getInstance();
  game.level = 30;
  game.coins = 1'000'000;
  game.inventory.init();
  LogicMan::getInstance()->addInitItems();
  game.freespins[1].freespin = 5;
  game.bonusGames = {{2, 3}};
  game.bonusPlays[6].gameId = 6;
  game.bonusPlays[6].deal = {3, 4, 0, 5, 5, 5, 5, 5, 5, 5};
  game.bonusPlays[6].picks = {{4, 3}};
  game.bonusPlays[6].paid = 30'000;
  game.cardGames[1].deal = {105, 212, 301, 413, 402};
  game.cardGames[1].paid = 1000;
  game.extraFish = {{2, 1}};
  game.winBuff = {.itemId = 1, .leftSpins = 3, .multiply = 2};
  game.fishShowCoinCount = 30;
  game.extraFishShowCoinCount = 10;
  std::vector<std::string> seeds{tav::KeyedStream().push(game).data()};

  // One that was damaged or tampered with: values that the game never writes.
  game.fishShowCoinCount = 2'147'483'548;
  game.extraFishShowCoinCount = 99;
  game.freespins[1].freespin = -5;
  game.winBuff.leftSpins = -1;
  game.inventory.items.resize(Inventory::kSlotCount + 3, {2, -4});
  seeds.push_back(tav::KeyedStream().push(game).data());
  return seeds;
}

void fuzz::feed(std::string input) {
  PlayerRecord player;
  unpackSave(input, player);

  // No mutation would ever get the digest right, so the input is sealed as a save is.
  tav::CommonUtils::digestData(input);
  for (char& byte : input) byte = static_cast<char>(byte ^ settings::kSaveMask);
  {
    const HeapCeiling ceiling(kMostForASave);
    if (!unpackSave(input, player)) return;
    becomePlayer(player);
    enterEachMachine();
  }
  play();
}
