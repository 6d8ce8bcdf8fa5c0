/*
 * Leaves a round at different stages and checks that the bonus game it won, and any free spins,
 * are there on return. playInto brings the round to a stage, the test leaves through the menu or
 * the back key, and comeBack enters the machine again and plays what is owed. Enter the machine
 * before calling playInto, because that sets the level, balance and bet. The last two tests cover
 * a level reached in the round that is left, and one reached during free spins.
 */
#include <sstream>

#include "core/res/Localization.h"
#include "game/bonus/BonusScene.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/MenuPopup.h"
#include "game/screens/slot/SlotScene.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;

constexpr int kPlain = SlotRig::kPlainSymbol;
constexpr int kMachine = 1;
/// One below the level that opens machine 3.
constexpr int kLevel = 16;
constexpr char kMachineButton[] = "sea_btn";

/// Where a round stands when the player leaves.
enum class Stage { kReelsStopping, kBigWin, kLevelUp, kCountingUp, kLineBlinks, kBonusWelcome, kFreeSpins };

std::string nameOf(const testing::TestParamInfo<Stage>& stage) {
  constexpr const char* kNames[] = {"ReelsStopping", "BigWin",       "LevelUp",  "CountingUp",
                                    "LineBlinks",    "BonusWelcome", "FreeSpins"};
  return kNames[static_cast<int>(stage.param)];
}

Game& game() { return SlotRig::game(); }
bool isBonusGameOwed() { return LogicMan::getInstance()->isBonusGameOwed(); }
// Leaves one point missing, so the next experience gained completes the level.
void comeCloseToALevelUp() { game().exp = ConfigMan::getInstance()->getLevelExp(game().level) - 1; }

/// At a bet of 1 coin.
void enterMachine(SlotRig& rig) {
  rig.launchAs({.level = kLevel, .coins = 100'000, .machine = kMachine});
  LogicMan::getInstance()->changeBetLevelWithoutCheck(1);
}

/// Plays a round that wins a bonus game up to `stage`.
void playInto(SlotRig& rig, Stage stage) {
  switch (stage) {
    case Stage::kReelsStopping:
      SlotRig::drawOnly({kSymbolBonus});
      rig.tap(SlotRig::kSpinButton);
      break;
    case Stage::kBigWin:
      // Plain symbols are mixed in so that there is a line win to show beside the bonus game; the
      // second argument sets its size.
      SlotRig::drawOnly({kSymbolBonus, kPlain}, 200);
      rig.spin();
      rig.waitFor<BigWinFlash>();
      break;
    case Stage::kLevelUp:
      comeCloseToALevelUp();
      SlotRig::drawOnly({kSymbolBonus});
      rig.spin();
      rig.waitFor<LevelUpPopup>();
      break;
    case Stage::kCountingUp:
      SlotRig::drawOnly({kSymbolBonus, kPlain}, 3);
      rig.spin();
      break;
    case Stage::kLineBlinks:
      SlotRig::drawOnly({kSymbolBonus});
      rig.spin();
      rig.run(1);
      break;
    case Stage::kBonusWelcome:
      SlotRig::drawOnly({kSymbolBonus});
      rig.spin();
      rig.waitFor<BonusWelcomeFlash>();
      break;
    case Stage::kFreeSpins:
      SlotRig::drawOnly({kSymbolScatter});
      rig.spin();
      rig.waitFor<FreeSpinWelcomeFlash>();
      // The scatters only won the free spins. The bonus game has to come from the first of these,
      // so the draw changes before it starts.
      SlotRig::drawOnly({kSymbolBonus});
      rig.runUntil([&] { return rig.isSpinning(); });
      break;
  }
  rig.step();
  ASSERT_TRUE(isBonusGameOwed());
  if (stage == Stage::kCountingUp) ASSERT_FALSE(SlotRig::result().winLines.empty()) << "no win to count";
  if (stage == Stage::kReelsStopping || stage == Stage::kFreeSpins) ASSERT_TRUE(rig.isSpinning());
}

/// This machine's is the wheel, which may have to be turned several times.
void playBonusGame(SlotRig& rig) {
  rig.waitFor<BonusScene>();
  EXPECT_EQ(game().betLevel, 1) << "the bet of the spin that won it";
  // The condition also acts: it presses the button whenever it is lit, until the wheel has
  // finished and the machine is back.
  rig.runUntil([&] {
    if (rig.showsPicture("play_btn_on")) rig.tapPicture("play_btn_on");
    return rig.find<SlotScene>();
  });
}

/// Enters the machine from the map: its bonus game comes first, then any free spins that it was left with.
void comeBack(SlotRig& rig, int64_t coinsWhenLeft, int freeSpinsWhenLeft) {
  rig.tapPicture(kMachineButton);
  rig.waitFor<BonusWelcomeFlash>();
  rig.run(1);
  rig.screenshot("bonus-welcome-on-return");
  EXPECT_FALSE(rig.hasControls());
  // From here on spins win nothing, so a free spin can bring neither a second bonus game nor
  // further spins.
  SlotRig::drawOnly({kPlain});
  playBonusGame(rig);
  EXPECT_GT(SlotRig::result().bonusWin, 0);
  EXPECT_EQ(game().coins, coinsWhenLeft + SlotRig::result().bonusWin);
  if (freeSpinsWhenLeft > 0) {
    rig.waitFor<FreeSpinWelcomeFlash>();
    const int spins = game().activeSession.spins;
    rig.finishRound();
    EXPECT_EQ(game().activeSession.spins, spins + freeSpinsWhenLeft);
  }
  rig.finishRound();
  EXPECT_FALSE(isBonusGameOwed());
  EXPECT_FALSE(rig.find<BonusWelcomeFlash>());
}

/// Whatever the round is showing, the menu's map row leaves at once, and the machine keeps the bonus game and free
/// spins for the next visit.
class LeavingByTheMap : public testing::TestWithParam<Stage> {
 protected:
  SlotRig rig;
};

TEST_P(LeavingByTheMap, KeepsTheBonusGameForTheNextVisit) {
  enterMachine(rig);
  playInto(rig, GetParam());
  rig.tapPicture("menu_btn_on");
  rig.run(0.5);
  rig.tapPicture("menu_map");
  rig.run(0.5);
  ASSERT_TRUE(rig.find<MapScene>());
  const int64_t coins = game().coins;
  rig.runUntil([&] { return rig.showsText(ShowUtils::showCoin(coins, "", true), rig.find<StatusBar>()); }, 2);
  // The map has no entry for a machine without free spins left, so a missing key counts as zero.
  const int freeSpins = game().freespins.contains(kMachine) ? game().freespins.at(kMachine).freespin : 0;
  EXPECT_EQ(freeSpins > 0, GetParam() == Stage::kFreeSpins);

  // The bet changes from 1 to 2 on the map. playBonusGame expects 1, which shows that the bonus
  // game is played at the bet of the spin that won it.
  LogicMan::getInstance()->changeBetLevelWithoutCheck(2);
  comeBack(rig, coins, freeSpins);
}

// The three stages that end on a flash or popup over the reels are played only with the back key,
// below.
INSTANTIATE_TEST_SUITE_P(Stages, LeavingByTheMap,
                         testing::Values(Stage::kReelsStopping, Stage::kCountingUp, Stage::kLineBlinks,
                                         Stage::kFreeSpins),
                         nameOf);

/// The back key's quit dialog saves and ends the game, whatever the round is showing, and the next start keeps what
/// it had won.
class QuittingByTheBackKey : public testing::TestWithParam<Stage> {};

TEST_P(QuittingByTheBackKey, KeepsTheBonusGameForTheNextStart) {
  // The earlier run hands over its coins and free spins as text, separated by a space, and the
  // stream below reads them in the same order.
  const std::string left = test::earlierRun([] {
    SlotRig rig;
    enterMachine(rig);
    playInto(rig, GetParam());
    rig.pressBack();
    rig.tapText(tav::localized("quitdialog.confirm"));
    const int freeSpins = game().freespins.contains(kMachine) ? game().freespins.at(kMachine).freespin : 0;
    return std::to_string(game().coins) + " " + std::to_string(freeSpins);
  });
  int64_t coins = 0;
  int freeSpins = 0;
  std::istringstream(left) >> coins >> freeSpins;

  SlotRig rig;
  rig.launchGame();
  EXPECT_EQ(game().coins, coins);
  comeBack(rig, coins, freeSpins);
}

INSTANTIATE_TEST_SUITE_P(Stages, QuittingByTheBackKey,
                         testing::Values(Stage::kReelsStopping, Stage::kBigWin, Stage::kLevelUp, Stage::kCountingUp,
                                         Stage::kLineBlinks, Stage::kBonusWelcome, Stage::kFreeSpins),
                         nameOf);

class LeavingARound : public testing::Test {
 protected:
  SlotRig rig;
};

TEST_F(LeavingARound, TellsTheLevelThatItReachedOnTheMap) {
  enterMachine(rig);
  // The spin must complete the level before the player leaves, so this comes before playInto.
  comeCloseToALevelUp();
  playInto(rig, Stage::kReelsStopping);
  rig.tapPicture("menu_btn_on");
  rig.run(0.5);
  rig.tapPicture("menu_map");
  rig.waitFor<LevelUpPopup>();
  EXPECT_TRUE(rig.find<MapScene>());
  EXPECT_TRUE(rig.sounds().count("levelup"));
  rig.run(0.5);
  rig.screenshot("level-up-on-map");
  rig.tapPicture("close_btn");
  rig.run(0.5);
  EXPECT_FALSE(rig.find<LevelUpPopup>());
  EXPECT_TRUE(rig.find<MapScene>());
}

TEST_F(LeavingARound, NewMachinesWaitForTheFreeSpinsToEnd) {
  enterMachine(rig);
  playInto(rig, Stage::kFreeSpins);
  rig.waitFor<BonusScene>();
  SlotRig::drawOnly({kPlain});
  // Done only once the bonus scene is up, so that the level is reached in the free spins that
  // follow it. Level 17 opens machine 3, which would otherwise lead to the map; here the player
  // must stay until the free spins are used up.
  comeCloseToALevelUp();
  playBonusGame(rig);
  rig.waitFor<LevelUpPopup>();
  ASSERT_TRUE(SlotRig::result().isInFreeSpin());
  rig.run(0.5);
  rig.tapPicture("close_btn");
  rig.finishRound();
  EXPECT_TRUE(rig.find<SlotScene>());
  EXPECT_TRUE(game().freespins.empty());
  EXPECT_EQ(game().level, kLevel + 1);
}

}  // namespace
