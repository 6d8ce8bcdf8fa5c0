/*
 * Plays a session through the screens, checking after each move that the save file already matches
 * the game in memory, then launches again and compares what the player would see. playAndDie runs
 * as an earlier run and hands back its final record as a string. The second launch must come after
 * it, because it starts from the file that run left behind.
 */
#include "core/util/CommonUtils.h"
#include "core/util/Format.h"
#include "game/bonus/BonusScene.h"
#include "game/data/catalogue/Symbols.h"
#include "game/data/player/SaveFile.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/slot/SlotScene.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "game/screens/slot/tank/TankCoins.h"
#include "tests/game/screens/popups/PopupRig.h"
#include "tests/support/EarlierRun.h"

namespace {

using test::PopupRig;
using test::SlotRig;

/// Level 21 opens no machine, so the level-up popup leads back to the reels.
constexpr int kLevel = 20;
constexpr char kGift[] =
    R"({"rewards": [{"rewardId": 4, "title": "Gift", "rewards": [{"op": 3, "coin": 900},
                                                                   {"op": 4, "items": [{"itemid": 3, "num": 2}]}]}]})";

std::string savedRecord() {
  std::string bytes;
  PlayerRecord saved;
  tav::CommonUtils::readFile(LogicMan::getInstance()->getDataPath(), bytes);
  // Decoding the file and encoding it again gives the same form as encodeRecord of the live game,
  // so the two compare as plain strings. A file that cannot be unpacked yields a word instead of a
  // record.
  return unpackSave(bytes, saved) ? encodeRecord(saved) : "nothing";
}

/// What the screens show of a player.
std::string shown(const PlayerRecord& player) {
  std::string text = tav::formatText(
      "%lld coins, level %d, experience %lld, fish coins %lld, buffs for %d and %d spins,", player.coins, player.level,
      player.exp, player.fishCoin, player.expBuff.leftSpins, player.winBuff.leftSpins);
  for (const ItemData& item : player.inventory.items) text += tav::formatText(" %dx%d", item.itemId, item.num);
  return text;
}

/// Plays, expecting after each move that the file holds all that the screens show by the end of that frame. Ends as
/// if killed, and tells what the player saw last.
std::string playAndDie() {
  PopupRig rig({.server = kGift});
  rig.launchAs({.level = kLevel, .coins = 1'000'000, .machine = 1});
  // EXPECT_TRUE on the comparison keeps two long encoded records out of the failure message, which
  // names the move instead.
  const auto expectSaved = [&](const char* move) { EXPECT_TRUE(savedRecord() == encodeRecord(rig.game())) << move; };
  const auto rest = [&] {
    rig.runUntil([&] { return rig.hasControls(); });
    rig.run(3);
  };
  rig.settle();
  rig.chooseText("reward.accept");
  expectSaved("a gift");

  // One point short of level 21, so the experience from the next spin levels the player up.
  rig.game().exp = ConfigMan::getInstance()->getLevelExp(kLevel) - 1;
  SlotRig::drawOnly({SlotRig::kPlainSymbol}, 3);
  rig.tap(SlotRig::kSpinButton);
  expectSaved("a spin that levels up, as soon as it is settled");
  rig.waitFor<LevelUpPopup>();
  rig.run(0.5);
  rig.tapPicture("close_btn");
  rest();

  rig.choose("inventory_btn");
  for (const char* item : {"doublewin", "doubleexp"}) {
    rig.choose(item);
    rig.doubleTapText("usepopup.use");
    expectSaved(item);
  }
  rig.choose("inventory_close");

  int64_t foodPerFish = 0;
  int64_t coinsPerFish = 0;
  ConfigMan::getInstance()->getFishEconomic(rig.game().level, foodPerFish, coinsPerFish);
  SlotRig::drawOnly({kSymbolFishFood});
  rig.spin();
  expectSaved("a spin that feeds the fish");
  rig.runUntil([&] { return rig.find<TankCoins>() && !rig.find<TankCoins>()->children().empty(); });
  rig.tap(rig.find<engine::MenuItem>(rig.find<TankCoins>()));
  expectSaved("the fish coins");
  rest();

  SlotRig::drawOnly({kSymbolBonus});
  rig.spin();
  // Keeps the wait from ending before the bonus game opens, while SlotScene is still the one
  // showing.
  bool played = false;
  rig.runUntil(
      [&] {
        if (rig.showsPicture("play_btn_on")) rig.tapPicture("play_btn_on");
        if (!rig.find<BonusScene>()) return played && rig.find<SlotScene>();
        played = true;
        // Runs at each poll while BonusScene is up, so the file is compared throughout the turns
        // and not just after the last.
        expectSaved("a turn of the bonus wheel");
        return false;
      },
      90);
  expectSaved("the bonus game's payout");
  EXPECT_GT(rig.game().result.bonusWin, 0);
  return encodeRecord(rig.game());
}

TEST(SavedPlay, AKillLosesNothingThatThePlayerHasSeen) {
  PlayerRecord seen;
  tav::KeyedStream(test::earlierRun(playAndDie)).pop(seen);
  // Rules out a run that broke off early: a record returned after the level-up is at level 21.
  ASSERT_GT(seen.level, kLevel);

  // An empty answer brings no gift this time, so none can change the coins being compared.
  PopupRig rig({.server = "{}"});
  rig.launchGame();
  EXPECT_EQ(shown(rig.game()), shown(seen));
}

}  // namespace
