/*
 * Plays whole rounds on machine 1 and checks their order: stake, reels, win flashes, level-up,
 * bonus game, free spins, and then the controls back. A test fixes the coming draw with drawOnly,
 * spins, and steps the game until a popup, flash or scene appears. The draw is taken when a spin
 * starts, so it has to be set before that, also between free spins. Balances are checked against
 * kCoins in multiples of kBet, and the session's spin count shows whether a spin too many was
 * played.
 */
#include "game/bonus/BonusScene.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/OutOfMoneyPopup.h"
#include "game/screens/slot/SlotScene.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "game/screens/slot/presentation/FreeSpinOverlays.h"
#include "game/screens/slot/presentation/SymbolEffects.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;

constexpr int kPlain = SlotRig::kPlainSymbol;

/// Machine 1 at a bet of 1 coin, one level below the one that opens machine 3.
class Round : public testing::Test {
 protected:
  static constexpr int64_t kCoins = 100'000;
  static constexpr int64_t kBet = 100;
  static constexpr int kLevel = 16;

  Round() {
    rig.launchAs({.level = kLevel, .coins = kCoins, .machine = 1});
    LogicMan::getInstance()->changeBetLevelWithoutCheck(1);
  }

  // One point short, so the next spin reaches level 17.
  void comeCloseToALevelUp() { game.exp = ConfigMan::getInstance()->getLevelExp(game.level) - 1; }
  bool showsWin(const std::string& text) const { return rig.showsText(text, rig.find<ControlBar>()); }
  size_t overlays() const { return rig.find<FreeSpinOverlays>()->children().size(); }
  int spins() const { return game.activeSession.spins; }

  void closeLevelUp() {
    rig.waitFor<LevelUpPopup>();
    rig.run(0.5);
    rig.screenshot("level-up");
    rig.tapPicture("close_btn");
  }

  /// The next spin wins kFreeSpinsWon, and the reels rest on it.
  void winFreeSpins() {
    SlotRig::drawOnly({kSymbolScatter});
    rig.spin();
    rig.waitFor<FreeSpinWelcomeFlash>();
  }

  /// This machine's is the wheel, which may have to be turned several times.
  void playBonusGame() {
    rig.waitFor<BonusScene>();
    // The condition presses the button whenever it is lit, so the wheel is turned as often as
    // needed, within 60 seconds.
    rig.runUntil(
        [this] {
          if (rig.showsPicture("play_btn_on")) rig.tapPicture("play_btn_on");
          return rig.find<SlotScene>();
        },
        60);
  }

  // Declared before `game`, so that the rig exists when the reference is taken.
  SlotRig rig;
  Game& game = SlotRig::game();
};

TEST_F(Round, ALineWinCountsUpAndCyclesThroughItsLinesUntilTheNextSpin) {
  // The second argument is the win in bets: three bets pay 3.00, and with the stake of one the
  // balance ends two bets higher.
  SlotRig::drawOnly({kPlain}, 3);
  rig.tap(SlotRig::kSpinButton);
  // 100'000 hundredths are 1000.00 coins, less the stake of 1.00.
  EXPECT_TRUE(rig.showsText("999.00")) << "the stake is taken, the win not told yet";
  EXPECT_FALSE(rig.isEnabled(SlotRig::kRaiseBetButton));
  rig.runUntil([&] { return !rig.isSpinning(); });
  EXPECT_TRUE(rig.hasControls());
  EXPECT_EQ(rig.sounds().count("spin_win"), 1);
  rig.run(0.3);
  EXPECT_EQ(rig.pictures("/line/").size(), 25U);
  rig.screenshot("all-lines-won");
  // In the middle of the count the label shows neither its start nor its end.
  EXPECT_FALSE(showsWin("3.00") || showsWin("0.00"));
  rig.finishRound();
  EXPECT_TRUE(showsWin("3.00"));
  EXPECT_EQ(game.coins, kCoins + 2 * kBet);

  // After all 25 lines together, they are shown one by one, each within 2.1 seconds, with a frame
  // on its five symbols.
  for (const char* line : {"01.png", "02.png"}) {
    rig.runUntil([&] { return rig.showsPicture(std::string("/frame/") + line); }, 2.1);
    EXPECT_EQ(rig.pictures("/frame/").size(), 5U);
    rig.step();
    EXPECT_EQ(rig.pictures("/line/").size(), 1U);
    rig.screenshot("line-won-" + std::string(line, 2));
  }
  rig.runUntil([&] { return rig.pictures("/line/").size() == 25; });

  rig.run(2.5);
  SlotRig::drawOnly({kPlain});
  rig.spin();
  rig.finishRound();
  EXPECT_TRUE(showsWin("0.00"));
  EXPECT_FALSE(rig.showsPicture("/line/") || rig.showsPicture("/frame/"));
  EXPECT_FALSE(rig.isEnabled(SlotRig::kDoubleWinButton));
}

TEST_F(Round, FishFoodOnAWinningLineSwellsTwiceAndThenRests) {
  SlotRig::drawOnly({kSymbolFishFood});
  rig.spin();
  rig.run(3);
  // Started by hand, so the times below count from a known moment: 1.4 seconds to the second peak,
  // 2.5 to rest.
  engine::Sprite* standIn = animateSymbol(*rig.board(), {0, 0}, EffectOccasion::kWinningLine);
  rig.run(1.4);
  EXPECT_NEAR(standIn->scale().x, 1.5, 0.05) << "at the height of its second swell";
  rig.run(1.1);
  EXPECT_FLOAT_EQ(standIn->scale().x, 1);
  EXPECT_FALSE(standIn->hasActions());
}

TEST_F(Round, ABigWinHoldsBackTheLevelUpAndBothTheResult) {
  // From level 5, since leaving level 16 would open machine 3 and lead to the map.
  game.level = 5;
  comeCloseToALevelUp();
  SlotRig::drawOnly({kPlain}, 8);
  rig.spin();
  rig.run(1);
  rig.screenshot("big-win");
  ASSERT_TRUE(rig.find<BigWinFlash>());
  // A press during the flash must not start a spin; the count of one below proves it.
  rig.tap(SlotRig::kSpinButton);
  EXPECT_NEAR(rig.runUntil([&] { return rig.find<LevelUpPopup>(); }), 3.4, 0.1);
  EXPECT_FALSE(rig.hasControls());
  closeLevelUp();
  rig.finishRound();
  EXPECT_EQ(spins(), 1);
  // The win of 8 bets less the stake leaves 7, and reaching level 6 adds its reward.
  EXPECT_EQ(game.coins, kCoins + 7 * kBet + ConfigMan::getInstance()->getRewardCoin(6));
}

TEST_F(Round, NewMachinesLeadToTheMapAndAutoSpinTakesNoFurtherBet) {
  comeCloseToALevelUp();
  SlotRig::drawOnly({kPlain});
  // Holding the button for over a second starts auto spin, which must end with the move to the
  // map: one spin is counted, however long the map stays open.
  rig.hold(SlotRig::kSpinButton, 1.1);
  closeLevelUp();
  rig.run(5);
  EXPECT_TRUE(rig.find<MapScene>());
  EXPECT_EQ(spins(), 1);
}

TEST_F(Round, NewMachinesWaitWhileABonusGameIsOwed) {
  comeCloseToALevelUp();
  SlotRig::drawOnly({kSymbolBonus});
  rig.spin();
  closeLevelUp();
  rig.waitFor<BonusWelcomeFlash>();
  rig.run(1);
  rig.screenshot("bonus-welcome");
  playBonusGame();
  rig.finishRound();
  // Long enough for the lines to cycle past the bonus line again, which must not open the flash a
  // second time.
  rig.run(10);
  EXPECT_FALSE(rig.find<BonusWelcomeFlash>()) << "the bonus lines cycle without a second game";
  rig.runUntil([&] { return rig.showsPicture("/frame/"); }, 1);
}

TEST_F(Round, FreeSpinsPlayThemselvesAndAddUpTheirWins) {
  winFreeSpins();
  SlotRig::drawOnly({kPlain}, 2);
  rig.run(1);
  rig.screenshot("free-spin-welcome");
  rig.runUntil([&] { return rig.isSpinning(); });
  EXPECT_EQ(overlays(), 5U);
  rig.run(1);
  rig.screenshot("free-spin");
  rig.finishRound();
  EXPECT_EQ(spins(), 1 + SlotRig::kFreeSpinsWon);
  EXPECT_EQ(overlays(), 0U);
  EXPECT_TRUE(showsWin("4.00"));
  // The free spins bring 4 bets and cost no stake, so only the first spin's bet comes off.
  EXPECT_EQ(game.coins, kCoins + 3 * kBet);
  EXPECT_TRUE(rig.isEnabled(SlotRig::kDoubleWinButton));
}

TEST_F(Round, FreeSpinsAreResumedAfterLeaving) {
  winFreeSpins();
  SlotRig::drawOnly({kPlain});
  rig.runUntil([&] { return rig.isSpinning(); });
  rig.tapPicture("menu_btn_on");
  rig.run(0.5);
  rig.tapPicture("menu_map");
  rig.run(0.5);
  rig.tapPicture("sea_btn");
  rig.waitFor<FreeSpinWelcomeFlash>();
  EXPECT_FALSE(rig.hasControls());
  rig.finishRound();
  // The free spin cut short by leaving is neither lost nor played twice, and the balance shows
  // that just the first spin was paid for.
  EXPECT_EQ(spins(), 1 + SlotRig::kFreeSpinsWon);
  EXPECT_EQ(game.coins, kCoins - kBet);
  EXPECT_TRUE(game.freespins.empty());
}

TEST_F(Round, AFreeSpinThatHitsBonusAndScattersReturnsIntoTheFreeSpins) {
  winFreeSpins();
  SlotRig::drawOnly({kSymbolBonus, kSymbolScatter});
  rig.runUntil([&] { return rig.isSpinning(); });
  ASSERT_FALSE(game.result.bonusLines.empty() || game.result.scatterPositions.empty());
  SlotRig::drawOnly({kPlain});
  playBonusGame();
  EXPECT_EQ(overlays(), 5U);
  rig.finishRound();
  // The scatters in the first free spin add a second set to those still to be played.
  EXPECT_EQ(spins(), 1 + 2 * SlotRig::kFreeSpinsWon);
  EXPECT_EQ(overlays(), 0U);
}

TEST_F(Round, AutoSpinRunsOutOfCoinsAndGivesTheControlsBack) {
  // 350 pays for three spins of 100 and leaves 50, too little for a fourth; the draw wins nothing
  // back.
  game.coins = 3 * kBet + 50;
  SlotRig::drawOnly({kPlain, kSymbolFishFood});
  rig.hold(SlotRig::kSpinButton, 1.1);
  EXPECT_TRUE(rig.showsPicture("autospin_btn_label"));
  rig.screenshot("auto-spin");
  rig.waitFor<OutOfMoneyPopup>();
  rig.run(0.5);
  rig.tapPicture("close_btn");
  rig.finishRound();
  EXPECT_EQ(spins(), 3);
  EXPECT_FALSE(game.autoSpin);

  rig.hold(SlotRig::kSpinButton, 3.5);
  EXPECT_EQ(rig.findAll<OutOfMoneyPopup>().size(), 1U) << "however long the finger stays";
}

TEST_F(Round, ASecondPressStopsTheReelsAndAutoSpin) {
  SlotRig::drawOnly({kPlain});
  rig.hold(SlotRig::kSpinButton, 1.1);
  rig.tap(SlotRig::kSpinButton);
  // Left alone, the reels take more than 1.5 seconds, as the swipe test shows, so less than one
  // means they were stopped.
  EXPECT_LT(rig.runUntil([&] { return rig.hasControls(); }), 1);
  rig.hold(SlotRig::kSpinButton, 2.1);
  EXPECT_FALSE(game.autoSpin);
  rig.finishRound();
  EXPECT_EQ(spins(), 2);
}

TEST_F(Round, OnlyADownwardSwipeThatBeginsOnTheReelsSpins) {
  SlotRig::drawOnly({kPlain});
  // None of these spins: one goes up, one goes twice as far sideways as down, one begins above the
  // reels, and a tap does not move.
  rig.drag({160, 150}, {160, 250});
  rig.drag({60, 250}, {260, 150});
  rig.drag({170, 320}, {170, 150});
  rig.tap(engine::Vec2(160, 200));
  EXPECT_EQ(spins(), 0);
  rig.drag({160, 250}, {200, 150});
  rig.drag({160, 250}, {200, 150});
  EXPECT_GT(rig.runUntil([&] { return rig.hasControls(); }), 1.5) << "the second is no quick stop";
  EXPECT_EQ(spins(), 1);
}

TEST_F(Round, AWinCanBeStakedOnceAndOnlyWhileTheBalanceCoversIt) {
  SlotRig::drawOnly({kPlain}, 3);
  rig.spin();
  // The win of 3 bets is the stake. One hundredth less in the balance must disable the button. The
  // coins are written directly, so the event tells the controls.
  for (const int64_t coins : {3 * kBet - 1, 3 * kBet}) {
    game.coins = coins;
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    EXPECT_EQ(rig.isEnabled(SlotRig::kDoubleWinButton), coins == 3 * kBet);
  }
  rig.tap(SlotRig::kDoubleWinButton);
  rig.waitFor<DoubleWinScene>();
  rig.tapPicture("back_btn");
  rig.finishRound();
  EXPECT_TRUE(showsWin("3.00"));
  EXPECT_FALSE(rig.isEnabled(SlotRig::kDoubleWinButton));
}

TEST_F(Round, AReplacedSceneHearsNothingMore) {
  game.setFreeSpin(1, 3, 1);
  // The reference keeps the old scene alive after it is replaced, so the test can look for a flash
  // opened on it by mistake.
  const engine::Ref<SlotScene> replaced = rig.find<SlotScene>();
  LogicMan::getInstance()->enterSlot(1);
  EXPECT_FALSE(rig.find<FreeSpinWelcomeFlash>(replaced.get()));
  rig.step();
  EXPECT_TRUE(rig.find<FreeSpinWelcomeFlash>());
}

}  // namespace
