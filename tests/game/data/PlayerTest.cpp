/*
 * Tests the player's state: coins, levels, the server clock, machines, bets, buffs, free spins and
 * the fish tank. The fixture opens the first machine and enters it, and spinAll then makes a spin
 * predictable by leaving that machine a single symbol to draw. The tests mostly call one or a few
 * game methods and compare several fields at once, with expected amounts built from the bet so
 * that each can be worked out by hand.
 */
#include <limits>

#include "tests/game/data/DataFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int64_t kMostCoins = std::numeric_limits<int64_t>::max();

class MockObserver : public PlayerObserver {
 public:
  MOCK_METHOD(void, onOutOfCoins, (), (override));
  MOCK_METHOD(void, onCoinsConsumed, (uint32_t), (override));
  MOCK_METHOD(void, onCoinsOutput, (uint32_t), (override));
  MOCK_METHOD(void, onSubmitCoinsDue, (int64_t), (override));
  MOCK_METHOD(void, onSlotLeft, (int), (override));
};

/// In the first machine, with 25 paylines, at a bet of 2505 and far from the next level.
class PlayerTest : public DataFixture {
 protected:
  PlayerTest() {
    // The third bet needs level 5, which a new player has not reached, so even the greatest
    // balance selects the second bet.
    BetConfig::setBetConfigs({2505, 5000, 10'000}, {0, 0, 5});
    config.setLevelExps({1'000'000});
    // Has to come before entering, since setCurSlotId turns down a machine that is not unlocked.
    game.unlockReachedSlots();
    game.setCurSlotId(1);
  }

  /// Spins a window full of `symbol`.
  void spinAll(int symbol) {
    // Gives weights to machine 1 only, so the player has to be in it when this is called.
    config.setSymbolProbs({{{1, {{symbol, 1}}}}});
    game.genSpinResult();
  }

  /// Every line pays 30 line bets.
  static constexpr int kPaying = 1006;
  // With 25 lines each paying 30 line bets of 2505 / 25, the win is 30 * 2505 = 75150. The line
  // bet is 100.2, so rounding it down before multiplying would give 75000 and fail.
  static constexpr int64_t kWin = 30 * 2505;
  // Strict, so a report that a test does not expect is a failure too.
  testing::StrictMock<MockObserver> observer;
};

TEST_F(PlayerTest, ReportsBalanceChanges) {
  game.coins = 150;
  game.setObserver(&observer);
  const testing::InSequence inOrder;
  // The report arrives while the old balance is still in place.
  EXPECT_CALL(observer, onOutOfCoins).WillOnce([this] { EXPECT_EQ(game.coins, 150); });
  EXPECT_CALL(observer, onCoinsConsumed(51));
  EXPECT_CALL(observer, onCoinsOutput(20));
  EXPECT_CALL(observer, onSubmitCoinsDue(10));
  EXPECT_CALL(observer, onSubmitCoinsDue(20));

  game.setCoins(99, false);
  // This fall from 99 to 50 is not reported as consumption, unlike the one before it, which passes
  // false.
  game.setCoins(50, true);
  game.addCoins(20);
  // Three changes came before, so the loop starts with the fourth. A submission is due at each
  // tenth change, and as the balance equals the number of the call, the reports carry 10 and 20.
  for (int call = 4; call <= 25; ++call) game.setCoins(call, true);
}

TEST_F(PlayerTest, GainsLevelsUpToTheTop) {
  config.setLevelExps({0, 1000, 3000});
  config.setLevelRewardCoins({1, 20, 300});
  game.level = 1;
  // The step to level 2 costs 1000, which leaves 200 and brings its reward of 20 coins.
  game.gainExp(1200);
  EXPECT_EQ(std::tuple(game.level, game.exp, game.coins), std::tuple(2, 200, 20));
  // Added to the 200 in hand this would overflow 64 bits. The player must simply reach the top
  // level, where no experience is kept, with 300 more coins.
  game.gainExp(kMostCoins);
  EXPECT_EQ(std::tuple(game.level, game.exp, game.coins), std::tuple(3, 0, 320));
  game.gainExp(50);
  EXPECT_EQ(game.exp, 0);
}

TEST_F(PlayerTest, TheServerClockRunsOnUptimeAndPullsBackTheFuture) {
  game.bonusTimeV2 = 6000;
  game.chestTime = 4000;
  game.setServerTime(5000);
  clock.advance(std::chrono::seconds(30));
  // Setting the wall clock back must not matter: 30 seconds of uptime turn 5000 into 5030. The
  // bonus time of 6000 lay in the future and was pulled back to 5000.
  clock.setWallTime({});
  EXPECT_EQ(std::tuple(game.serverTime(), game.bonusTimeV2, game.chestTime), std::tuple(5030, 5000, 4000));
}

TEST_F(PlayerTest, EntersOnlyOpenMachines) {
  const SlotConfig* first = game.curSlotConfig;
  // Being unlocked is not enough, as no machine 99 exists, whereas machine 2 exists but is still
  // locked. Both refusals leave the current machine in place.
  game.unlockedSlots.insert(99);
  EXPECT_FALSE(game.setCurSlotId(2));
  EXPECT_FALSE(game.setCurSlotId(99));
  EXPECT_EQ(std::tuple(game.curSlotId, game.curSlotConfig), std::tuple(1, first));

  config.setSlotUnlockLevels({{3, SlotConfig::kSwitchedOff}});
  game.level = 27;
  EXPECT_TRUE(game.unlockReachedSlots());
  EXPECT_FALSE(game.unlockReachedSlots());
  EXPECT_THAT(game.unlockedSlots, ElementsAre(1, 2, 4, 99));

  game.setObserver(&observer);
  EXPECT_CALL(observer, onSlotLeft(1));
  EXPECT_TRUE(game.setCurSlotId(Game::kNoSlot));
  // Already outside, so the call succeeds without a second report. The last machine's
  // configuration is kept.
  EXPECT_TRUE(game.setCurSlotId(Game::kNoSlot));
  EXPECT_EQ(game.curSlotConfig, first);
}

TEST_F(PlayerTest, ChoosesTheBetByLevelAndBalance) {
  for (const auto& [coins, betLevel] : std::map<int64_t, int>{{0, 1}, {4999, 1}, {5000, 2}, {kMostCoins, 2}}) {
    game.coins = coins;
    game.setMaxBetLevelAsPossible();
    EXPECT_EQ(game.betLevel, betLevel) << coins;
  }
}

TEST_F(PlayerTest, MovesTheProbabilityGroupNoFurtherThanNeeded) {
  // The ranges overlap between 3000 and 5000, so a player with 4000 stays in group 1 or 2,
  // whichever it was. The upper bound is exclusive: 5000 leaves group 1. A balance above all
  // ranges gets the last group, and a group number outside the table is brought back into it.
  config.symbolProbGroups = {{0, 1000}, {1000, 5000}, {3000, 9000}};
  const struct {
    int from;
    int64_t coins;
    int to;
  } cases[] = {{2, 500, 0}, {0, 5000, 2}, {1, 4000, 1}, {2, 4000, 2}, {0, 99'999, 2}, {7, 4000, 2}, {-1, 2000, 1}};
  for (const auto& [from, coins, to] : cases) {
    game.symbolProbGroup = from;
    game.coins = coins;
    EXPECT_EQ(game.updateSymbolProbGroup(), to) << from << " with " << coins;
  }
}

TEST_F(PlayerTest, ASpinPaysItsWinAndItsBetAsExperience) {
  spinAll(kPaying);
  EXPECT_EQ(std::tuple(game.coins, game.result.lastWin, game.exp), std::tuple(kWin, kWin, 2505));
  spinAll(kSymbolBonus);
  // The balance is unchanged by a spin without a win, so genSpinResult does not take the bet
  // itself.
  EXPECT_EQ(std::tuple(game.coins, game.result.lastWin, game.exp), std::tuple(kWin, 0, 5010));
  EXPECT_THAT(game.slotSession.spinsByBetLevel, ElementsAre(Pair(1, 2)));
  EXPECT_EQ(game.activeSession.spins, 2);
}

TEST_F(PlayerTest, BuffsWaitForTheServerTimeAndMultiplyTheirLastSpin) {
  game.winBuff = {.itemId = 2, .leftSpins = 3, .multiply = 2};
  game.expBuff = {.itemId = 1, .leftSpins = 1, .multiply = 3};
  spinAll(kPaying);
  // Until the server time is known the buffs neither multiply nor lose a spin.
  EXPECT_EQ(std::tuple(game.result.lastWin, game.exp), std::tuple(kWin, 2505));
  EXPECT_THAT(takeEvents(), IsEmpty());

  game.setServerTime(kNow);
  spinAll(kPaying);
  // The experience is one plain bet from the first spin and three from the second. The buff with a
  // single spin left still counts for that spin and only then ends.
  EXPECT_EQ(std::tuple(game.result.baseWin, game.result.lastWin, game.exp), std::tuple(kWin, 2 * kWin, 4 * 2505));
  EXPECT_THAT(takeEvents(), ElementsAre("BuffUpdate item 2 left 2", "BuffChanged"));
  EXPECT_EQ(game.expBuff.multiply, 0);

  game.winBuff = {.itemId = 2, .startTime = kNow, .duration = 60, .multiply = 5};
  spinAll(kPaying);
  EXPECT_EQ(game.result.lastWin, 5 * kWin);
  EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PlayerTest, HugeWinsSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Bet, pay and multiplier are each close to 2^31, so their product of about 2^93 is far beyond
  // 64 bits and must stop at the maximum instead of wrapping.
  BetConfig::setBetConfigs({kMost}, {0});
  config.setPayTables({{1, {{kPaying, {{3, kMost}}}}}});
  game.setServerTime(kNow);
  game.winBuff = {.startTime = kNow, .multiply = kMost};
  game.coins = 5;
  spinAll(kPaying);
  EXPECT_EQ(game.coins, kMostCoins);
}

TEST_F(PlayerTest, FreeSpinsExtendAndResumeAtTheirBet) {
  game.betLevel = 2;
  spinAll(kSymbolScatter);
  EXPECT_EQ(std::tuple(game.result.freeSpinsLeft, game.result.freeSpinsBefore), std::tuple(15, 0));
  spinAll(kSymbolScatter);
  spinAll(kPaying);
  // A window full of scatters gives 15 free spins. The second spin uses one and adds 15, making
  // 29, and the third uses one more, leaving 28 of 30.
  EXPECT_EQ(std::tuple(game.result.freeSpinsLeft, game.result.freeSpinsBefore, game.result.freeSpinsTotal),
            std::tuple(28, 29, 30));
  EXPECT_EQ(game.result.freeSpinWin, 30 * 5000);

  game.unlockedSlots.insert(2);
  game.setCurSlotId(2);
  EXPECT_EQ(std::tuple(game.result.freeSpinsLeft, game.result.freeSpinsBefore), std::tuple(0, 0));
  game.betLevel = 1;
  game.setCurSlotId(1);
  // Returning to the machine restores the bet at which the free spins were won, over the one
  // chosen meanwhile.
  EXPECT_EQ(std::tuple(game.result.freeSpinsLeft, game.betLevel), std::tuple(28, 2));

  for (int spin = 0; spin < 28; ++spin) spinAll(kPaying);
  EXPECT_THAT(game.freespins, IsEmpty());
}

TEST_F(PlayerTest, ASavedBetLevelOrGroupBeyondTheTablesIsClamped) {
  game.setCurSlotId(Game::kNoSlot);
  // Done while outside the machine, because the stored bet level is taken up on entering. Level 47
  // becomes 3, the last bet of the table.
  game.setFreeSpin(1, 5, 47);
  game.symbolProbGroup = 9;
  game.setCurSlotId(1);
  EXPECT_EQ(game.betLevel, 3);
  spinAll(kPaying);
  EXPECT_EQ(game.coins, 30 * 10'000);
}

TEST_F(PlayerTest, FoodMakesFishWhileTheTankShowsAtMostFortyDrops) {
  config.setFishConfig({{0, {6000, 70}}}, {});
  game.fishShowCoinCount = 38;
  game.extraFishShowCoinCount = 1;
  spinAll(kSymbolFishFood);
  // Fifteen cells of food at a bet of 2505 make 37575. At 6000 a fish that is 6 fish worth 70
  // coins each, with 1575 food left over.
  EXPECT_EQ(std::tuple(game.fishFood, game.fishCoin), std::tuple(15 * 2505 - 6 * 6000, 6 * 70));
  EXPECT_EQ(std::tuple(game.result.fishCoinDrops, game.fishShowCoinCount), std::tuple(3, 39));

  // The tank already shows 39 and 1, which is the limit of 40, so the 80 coins are credited but no
  // more drops are shown.
  game.addExtraFishCoin(80, 2);
  EXPECT_EQ(std::tuple(game.fishCoin, game.extraFishShowCoinCount), std::tuple(500, 1));

  // A fish that costs no food must yield none, rather than lead to a division by zero.
  config.setFishConfig({{0, {0, 70}}}, {});
  spinAll(kSymbolFishFood);
  EXPECT_EQ(std::tuple(game.fishCoin, game.result.fishCoinDrops), std::tuple(500, 0));
}

TEST_F(PlayerTest, ClearingKeepsItemsAndPurchases) {
  spinAll(kSymbolScatter);
  game.inventory.addItem({1, 1});
  game.hasBuyCoin2 = true;
  // Unlike the purchase flag, the discount goes back to its neutral 100.
  game.discountPercent = 150;
  game.clearUserData();
  EXPECT_EQ(std::tuple(game.exp, game.curSlotId, game.result.freeSpinsLeft, game.discountPercent),
            std::tuple(0, Game::kNoSlot, 0, 100));
  EXPECT_THAT(game.freespins, IsEmpty());
  EXPECT_TRUE(game.hasBuyCoin2);
  EXPECT_EQ(game.inventory.items[0].itemId, 1);
}

}  // namespace
