/*
 * Drives LogicMan through spins on rigged reels and checks the stake, the win and the events that
 * follow. A spin settles the player's record at once and queues its events; checkDelayedEvent then
 * hands them out one at a time, in the order big win, level-up, result. Leaving or re-entering a
 * machine changes who pulls them and which still arrive, while a bonus game stays owed to the
 * machine that won it.
 */
#include "game/data/catalogue/Symbols.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/SimulateMan.h"
#include "tests/game/flow/FlowRig.h"

namespace test {
namespace {

constexpr int kMachine = 2;

class Spin : public testing::Test {
 protected:
  Spin() { rig.launchAs({.level = 16, .coins = 1'000'000, .machine = kMachine}); }

  /// Fills the reels with `symbol`, so that every line pays `pay`.
  static void showOnly(int symbol, int pay = 0) {
    ServerConfig config = defaultTuning();
    config.slotPayTables[kMachine][symbol] = {{3, pay}};
    // Every probability group is changed, so the outcome is the same whichever group the spin
    // draws from. Weights of 1,000,000,000 to 1 make another symbol all but impossible, and their
    // sum still fits a 32-bit int.
    for (MachineWeights& group : config.slotSymbolProbs) {
      group[kMachine] = {{symbol, 1'000'000'000}, {kSymbolFirstOrdinary + 1, 1}};
    }
    logic().setServerConfig(config);
  }

  /// The next level opens machine 3.
  static void comeCloseToALevelUp() { game().exp = ConfigMan::getInstance()->getLevelExp(game().level) - 1; }

  std::vector<std::string> pullAll() {
    // A round queues at most the three kinds of event logged here, so a fourth pull would bring up
    // a leftover.
    for (int pull = 0; pull < 4; ++pull) logic().checkDelayedEvent();
    return queued.take();
  }

  FlowRig rig;
  EventLog queued{EventMan::getInstance(), {kEventTypeBigWin, kEventTypeLevelUp, kEventTypeShowBetResults}};
  EventLog changes{EventMan::getInstance(), {kEventTypeCoinChanged, kEventTypeBetLevelChanged}};
};

TEST_F(Spin, TheStakeIsWhatTheCoinsCoverAndFreeSpinsCostNothing) {
  showOnly(kSymbolFirstOrdinary);
  game().betLevel = 4;
  game().coins = 600;
  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinStarted);
  // Bet level 4 is too dear for 600 coins, so the spin lowers it to 3, which costs 500 and leaves
  // 100.
  EXPECT_EQ(game().betLevel, 3);
  EXPECT_EQ(game().coins, 100);
  EXPECT_THAT(changes.take(), ElementsAre(kEventTypeBetLevelChanged, kEventTypeCoinChanged));

  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinStarted);
  EXPECT_EQ(game().coins, 0);
  EXPECT_EQ(rig.tracked("nocoin").size(), 1U);
  changes.take();
  game().purchaseProtectProbTimes = 2;
  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinNoCoins);

  game().setFreeSpin(kMachine, 2, 1);
  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinStarted);
  // The refused spin used up neither of the two protected spins; this free one takes the count
  // from 2 to 1.
  EXPECT_EQ(game().purchaseProtectProbTimes, 1);
  EXPECT_THAT(changes.take(), IsEmpty());
}

TEST_F(Spin, ProtectedSpinsUseTheirOwnGroupUntilTheyRunOut) {
  game().purchaseProtectProbTimes = 1;
  game().symbolProbGroup = 2;
  logic().startSpin();
  EXPECT_EQ(game().symbolProbGroup, 0);
  logic().startSpin();
  EXPECT_EQ(game().symbolProbGroup, 1);
}

TEST_F(Spin, QueuesABigWinFromEightBetsThenTheLevelUpThenTheResult) {
  showOnly(kSymbolFirstOrdinary, 7);
  logic().startSpin();
  EXPECT_THAT(pullAll(), ElementsAre(kEventTypeShowBetResults));

  showOnly(kSymbolFirstOrdinary, 8);
  // This round's events are left unpulled. The next startSpin discards them, or pullAll would
  // return two big wins.
  logic().startSpin();
  comeCloseToALevelUp();
  const tav::Subscription levelUp = EventMan::getInstance()->subscribe(kEventTypeLevelUp, [](tav::WEvent* event) {
    const auto& up = static_cast<LevelUpEvent&>(*event);
    EXPECT_EQ(std::tuple(up.newSlotsUnlocked, up.oldLevel, up.newLevel), std::tuple(true, 16, 17));
  });
  logic().startSpin();
  EXPECT_THAT(pullAll(), ElementsAre(kEventTypeBigWin, kEventTypeLevelUp, kEventTypeShowBetResults));
  // Coins are reported in hundredths: 10000.00 - 750.00 + 7 x 750.00 = 14500.00 after the first
  // spin, then - 750.00 + 6000.00 = 19750.00 after the second. A winRate of 80 is ten times 6000 /
  // 750.
  EXPECT_THAT(
      rig.tracked("bigWin"),
      ElementsAre("{betCoin=750.00, coin=19750.00, level=16, slot=2, winCoin=6000.00, winRate=80}", testing::_));
}

TEST_F(Spin, TheForegroundPullsOnlyWhatNoRoundWill) {
  const auto comeBack = [&] {
    rig.enterBackground();
    rig.enterForeground();
    return queued.take();
  };
  showOnly(kSymbolFirstOrdinary, 8);
  logic().startSpin();
  EXPECT_THAT(comeBack(), IsEmpty());
  logic().checkDelayedEvent();
  // The big win was pulled by the call above. Coming back adds nothing, since the round still has
  // its result to pull.
  EXPECT_THAT(comeBack(), ElementsAre(kEventTypeBigWin));

  logic().startSpin();
  logic().enterSlot(kMachine);
  // Entering the machine again ends the round's own pulling, so here the foreground itself hands
  // out the big win.
  EXPECT_THAT(comeBack(), ElementsAre(kEventTypeBigWin));
}

TEST_F(Spin, ALeftMachineKeepsItsBonusGameAndTheMapIsToldTheLevel) {
  showOnly(kSymbolBonus);
  comeCloseToALevelUp();
  logic().startSpin();
  const int wonAt = game().betLevel;
  logic().exitSlot();
  const int64_t coins = game().coins;
  EXPECT_EQ(logic().startSpin(), LogicMan::kSpinNoMachine);
  EXPECT_EQ(game().coins, coins);
  logic().startBonusGame();
  EXPECT_EQ(rig.screens.scene(), "map 1");
  // The round's result is dropped with the machine, but the level-up still has to reach the map.
  EXPECT_THAT(pullAll(), ElementsAre(kEventTypeLevelUp));

  logic().changeBetLevelWithoutCheck(wonAt + 1);
  logic().enterSlot(1);
  EXPECT_FALSE(logic().isBonusGameOwed());
  logic().exitSlot();
  logic().enterSlot(kMachine);
  EXPECT_TRUE(logic().isBonusGameOwed());
  EXPECT_EQ(game().betLevel, wonAt) << "that of the spin that won it";
  EXPECT_THAT(pullAll(), IsEmpty());
}

TEST_F(Spin, NewMachinesLeadToTheMapUnlessTheRoundOwesMore) {
  showOnly(kSymbolBonus);
  logic().startSpin();
  logic().onLevelUpClosed(true);
  EXPECT_EQ(rig.screens.scene(), "slot");
  // When the player stays at the machine, closing the popup pulls the next event itself.
  EXPECT_THAT(queued.take(), ElementsAre(kEventTypeShowBetResults));
  game().dropBonusGame();

  showOnly(kSymbolFirstOrdinary);
  game().setFreeSpin(kMachine, 2, 1);
  logic().startSpin();
  logic().onLevelUpClosed(true);
  EXPECT_EQ(rig.screens.scene(), "slot") << "a free spin is left";
  queued.take();

  logic().startSpin();
  logic().onLevelUpClosed(true);
  EXPECT_EQ(rig.screens.scene(), "slot") << "the free spins have yet to end";
  queued.take();
  logic().endFreeSpin();

  logic().startSpin();
  logic().onLevelUpClosed(true);
  EXPECT_EQ(rig.screens.scene(), "map 1");
  EXPECT_THAT(pullAll(), IsEmpty());
}

TEST_F(Spin, TheBetWrapsRoundAndALevelUpRaisesIt) {
  game().betLevel = 1;
  logic().changeBetLevel(false);
  EXPECT_EQ(game().betLevel, 16);
  logic().changeBetLevel(true);
  logic().changeBetLevel(true);
  EXPECT_EQ(game().betLevel, 2);
  logic().changeBetLevelWithoutCheck(2);
  EXPECT_EQ(changes.take().size(), 3U);

  game().level = 18;
  logic().onLevelUp();
  EXPECT_EQ(game().betLevel, 17);
  EXPECT_THAT(changes.take(), ElementsAre(kEventTypeBetLevelChanged));
  EXPECT_THAT(rig.tracked("AchievedLevel"), ElementsAre("{level=18, score=0}"));
  EXPECT_EQ(rig.sounds().count("levelup"), 1);
}

TEST_F(Spin, AStayIsReportedWithItsEightFactsAndTheBetsPlayedMost) {
  showOnly(kSymbolFirstOrdinary);
  // Bet levels 8, 2 and 1 cost 50.00, 2.00 and 1.00, so the six spins cost 150 + 2 + 2 = 154. Just
  // the two bets played most are reported: 50 three times and 1 twice.
  for (const int betLevel : {8, 8, 8, 2, 1, 1}) {
    game().betLevel = betLevel;
    logic().startSpin();
  }
  rig.skip(std::chrono::seconds(95));
  logic().enterMap(2);
  EXPECT_THAT(rig.tracked("playSlot"),
              ElementsAre("{beginHour=12, beginMinute=0, beginWDay=2, bet_1=2, bet_50=3, coinChange=-154.00, "
                          "levelChange=0, playTime=95, slot=2, spin=6}"));
}

TEST(Simulation, EndsOnTheLastMachineHavingPlayedItsFreeSpinsToo) {
  FlowRig rig;
  rig.launchGame();
  game().setObserver(nullptr);
  SimulateMan::run();
  EXPECT_EQ(game().curSlotId, 21);
  EXPECT_EQ(game().symbolProbGroup, 2);
  EXPECT_GT(game().slotSession.spins, 500'000);
}

}  // namespace
}  // namespace test
