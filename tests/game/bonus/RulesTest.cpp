/*
 * Plays seeded games in bulk straight on the bonus rules, with no scene, and holds the results
 * against the tables they were dealt from. The fixture seeds the generator and keeps the default
 * tables, and its helper tallies the outcome that each game ended in and compares the tally with
 * the weights. Other tests assert what must hold in every single game, and one passes deals from
 * edge-case tables to the rules' own acceptance checks.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/util/Random.h"
#include "game/bonus/choose/ChooseRule.h"
#include "game/bonus/doublewin/DoubleWinRule.h"
#include "game/bonus/hilo/HiLoRule.h"
#include "game/bonus/matchtwo/MatchTwoRule.h"
#include "game/bonus/wheel/WheelRule.h"
#include "game/data/tuning/DefaultTuning.h"

namespace {

class BonusRules : public testing::Test {
 protected:
  // The fixture is built anew for each test, so each starts from the same draws and the
  // statistical bounds give the same verdict in every run, whichever tests run before.
  BonusRules() { tav::Random::seed(7); }

  /// `play` gives the index of one game's outcome.
  static void expectFollows(const Weights& weights, const std::function<size_t()>& play) {
    constexpr int kGames = 40'000;
    std::vector<int> counts(weights.size());
    // An index past the weights throws here instead of being lost from the tally.
    for (int game = 0; game < kGames; ++game) ++counts.at(play());

    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (size_t outcome = 0; outcome < weights.size(); ++outcome) {
      const double chance = weights[outcome] / total;
      // The bound is four standard deviations of a binomial count: a chance of 0.25 expects 10,000
      // of the 40,000 games, give or take 346. A zero weight leaves no slack, so its outcome must
      // not come up at all.
      EXPECT_NEAR(counts[outcome], kGames * chance, 4 * std::sqrt(kGames * chance * (1 - chance))) << outcome;
    }
  }

  // A missing value gives the table's size, which `counts.at` rejects when the table is as long as
  // the weights. A repeated value counts for its first place only, so the tallied payouts have to
  // differ.
  static size_t indexOf(const std::vector<int>& table, int value) {
    return std::ranges::find(table, value) - table.begin();
  }

  const ServerConfig tuning = defaultTuning();
};

TEST_F(BonusRules, AHiLoPlayerWhoGuessesTheLikelierWayClimbsAsTheWeightsSay) {
  // Guessing towards the wider side keeps the player from guessing towards an end right next to
  // the digit, where a planned win can turn into a loss. The guess that ends the game is wrong, so
  // the last right one has the index before it.
  expectFollows(tuning.hiloBonusGameProbs, [this] {
    HiLoRule rule(tuning.hiloBonusGameProbs, tuning.hiloBonusGamePayout);
    while (!rule.gameOver()) rule.guessHighLower(rule.curNumber() < 5);
    return rule.guessIndex() - 1;
  });
}

TEST_F(BonusRules, EveryHiLoDigitAgreesWithItsVerdictHoweverThePlayerGuesses) {
  for (int game = 0; game < 20'000; ++game) {
    HiLoRule rule(tuning.hiloBonusGameProbs, tuning.hiloBonusGamePayout);
    while (!rule.gameOver()) {
      const int before = rule.curNumber();
      const bool higher = tav::Random::i32RandomUniform(1) == 1;
      rule.guessHighLower(higher);
      ASSERT_THAT(rule.curNumber(), testing::AllOf(testing::Ge(1), testing::Le(9), testing::Ne(before)));
      // The game is to end exactly when the digit moved against the guess: 4 to 7 after "higher"
      // goes on, 4 to 2 ends it.
      ASSERT_EQ(rule.gameOver(), (rule.curNumber() > before) != higher);
    }
    // Even a blind first guess has to be right, so no game ends without a win.
    ASSERT_GE(rule.lastWinIndex(), 0);
    ASSERT_EQ(rule.lastWinIndex(), rule.guessIndex() - 1);
  }
  EXPECT_EQ(HiLoRule(tuning.hiloBonusGameProbs, tuning.hiloBonusGamePayout).multiplier(11), 43);
}

TEST_F(BonusRules, ThePlannedLastWinLeavesADigitEitherSideOrFromNextToTheEndLosesInstead) {
  // The first guess is right and heads for an end; the second is the planned last win.
  for (const bool higher : {true, false}) {
    const int nextToTheEnd = higher ? HiLoRule::getMaxNumber() - 1 : HiLoRule::getMinNumber() + 1;
    int lostNextToTheEnd = 0;
    for (int game = 0; game < 2'000; ++game) {
      // All the weight is on index 1, so the second guess is planned as the last right one. The
      // guess after it must be able to lose either way, which a digit at an end would not allow.
      HiLoRule rule({0, 1}, {2, 3, 5});
      rule.guessHighLower(higher);
      const int from = rule.curNumber();
      rule.guessHighLower(higher);
      // Among digits 1 to 9, a guess of "higher" from 8 could only be right with 9, so it loses
      // and the first win stands. A start on the end digit itself is left out of both branches.
      if (from == nextToTheEnd) {
        ++lostNextToTheEnd;
        ASSERT_TRUE(rule.gameOver());
        ASSERT_EQ(rule.lastWinIndex(), 0);
      } else if (from != nextToTheEnd + (higher ? 1 : -1)) {
        ASSERT_FALSE(rule.gameOver()) << from;
        ASSERT_THAT(rule.curNumber(),
                    testing::AllOf(testing::Gt(HiLoRule::getMinNumber()), testing::Lt(HiLoRule::getMaxNumber())));
      }
    }
    // Without this, the branch above could pass by never being entered.
    EXPECT_GT(lostNextToTheEnd, 0);
  }
}

TEST_F(BonusRules, ThePicksBeforeTheStopAreNearlyEqualAndAddUpToTheDrawnTotal) {
  expectFollows(tuning.chooseBonusGameProbs, [this] {
    const std::vector<int> values = choose::deal(tuning.chooseBonusGameProbs, tuning.chooseBonusGamePayout);
    const auto stop = std::ranges::find(values, choose::kStop);
    const auto [least, most] = std::minmax_element(values.begin(), stop);
    // The lambda returns a value, so it can't use the ASSERT macros, which return nothing; the
    // conditions are joined so that a failure still lets the game be tallied.
    EXPECT_TRUE(values.size() == choose::kObjects && stop != values.end() && *most - *least <= 1);
    return indexOf(tuning.chooseBonusGamePayout, std::accumulate(values.begin(), stop, 0));
  });
  // A negative total leaves nothing to find before the stop, while a huge one fills every place
  // but the last. A stop halves the win and rounds up: 301 becomes 151.
  EXPECT_EQ(choose::deal({1}, {-4}).front(), choose::kStop);
  EXPECT_EQ(choose::deal({1}, {INT32_MAX}).back(), choose::kStop);
  EXPECT_EQ(choose::winAfter(301, choose::kStop, 100), 151);
}

TEST_F(BonusRules, TheFirstValueToComeTwiceIsTheOneThatTheWeightsDrew) {
  expectFollows(tuning.matchTwoBonusGameProbs, [this] {
    MatchTwoRule rule(tuning.matchTwoBonusGameProbs, tuning.matchTwoBonusGamePayout);
    std::vector<int> tiles;
    while (!rule.matched()) tiles.push_back(rule.chooseObj(static_cast<int>(tiles.size())));
    // Tiles are tapped in order, so a tile's number is also its place in `tiles`. Finding 3, 4, 5,
    // 3 makes four taps with three distinct values, and the pair's first tile is 0.
    EXPECT_EQ(std::set(tiles.begin(), tiles.end()).size(), tiles.size() - 1);
    EXPECT_TRUE(tiles[rule.pairFirstTile()] == tiles.back() && tiles.back() == rule.winningValue());
    return indexOf(tuning.matchTwoBonusGamePayout, tiles.back());
  });
}

TEST_F(BonusRules, EachWheelLevelStopsByItsOwnWeightsAndPaysItsOwnRange) {
  WheelRule wheel(tuning.rouletteProbs, {{3, 9}, {5, 12}, {7, INT32_MAX}}, 100);
  // The second range ends at 1196 rather than 1200: six steps of 116 whole coins add 696 to 500.
  // The third top is INT32_MAX times 100, which needs 64 bits.
  const std::pair<int64_t, int64_t> ranges[] = {{300, 900}, {500, 1196}, {700, 214'748'364'700}};
  for (const auto& range : ranges) {
    expectFollows(tuning.rouletteProbs[wheel.wheelLevel()], [&] { return wheel.classOf(wheel.spin()); });
    EXPECT_EQ(std::pair(wheel.getCoinReward(1), wheel.getCoinReward(WheelRule::kHighestClass)), range);
    wheel.climb();
  }
}

// A game that is kept is rebuilt from its deal only when its tables could have dealt it, so every deal must be one.
TEST_F(BonusRules, EveryDealIsOneThatItsTablesCouldHaveDealt) {
  constexpr int kGames = 2'000;
  struct Tables {
    Weights probs;
    std::vector<int> payout;
  };
  // Beside the default tables come a negative total, the largest one, a zero total that is the
  // only one drawn, and a table without weights.
  const Tables chooseTables[] = {{tuning.chooseBonusGameProbs, tuning.chooseBonusGamePayout},
                                 {{1}, {-4}},
                                 {{1}, {INT32_MAX}},
                                 {{0, 1}, {3, 0}},
                                 {{}, {1, 2}}};
  for (const auto& [probs, payout] : chooseTables) {
    for (int game = 0; game < kGames; ++game) {
      const std::vector<int> values = choose::deal(probs, payout);
      ASSERT_TRUE(choose::isDeal(probs, payout, values)) << testing::PrintToString(values);
    }
  }

  // In the third table 3 stands twice, once with no weight and once with some, so a pair of 3 is
  // still a possible draw and must be accepted.
  const Tables matchTwoTables[] = {{tuning.matchTwoBonusGameProbs, tuning.matchTwoBonusGamePayout},
                                   {{1}, {15}},
                                   {{0, 1, 1}, {3, 5, 3}},
                                   {{}, {4, 9}}};
  for (const auto& [probs, payout] : matchTwoTables) {
    for (int game = 0; game < kGames; ++game) {
      const MatchTwoRule rule(probs, payout);
      ASSERT_TRUE(MatchTwoRule::dealt(probs, payout, rule.deck(), 16)) << testing::PrintToString(rule.deck());
    }
  }

  const Tables hiloTables[] = {{tuning.hiloBonusGameProbs, tuning.hiloBonusGamePayout}, {{0, 0, 1}, {3, 4, 5}}};
  for (const auto& [probs, payout] : hiloTables) {
    for (int game = 0; game < kGames; ++game) {
      const HiLoRule rule(probs, payout);
      ASSERT_TRUE(HiLoRule::dealt(probs, payout, rule.plannedLastWin(), rule.openingNumber()));
    }
  }

  for (int game = 0; game < kGames; ++game) {
    WheelRule wheel(tuning.rouletteProbs, tuning.roulettePayout, 100);
    int prizeClass = WheelRule::kClimb;
    while ((prizeClass = wheel.classOf(wheel.spin())) == WheelRule::kClimb) wheel.climb();
    WheelRule kept(tuning.rouletteProbs, tuning.roulettePayout, 100);
    // A fresh rule gets just the level reached and the classes by sector, and must then accept the
    // class that the first wheel really stopped on.
    ASSERT_TRUE(kept.resume(wheel.wheelLevel(), {wheel.classes().begin(), wheel.classes().end()}));
    ASSERT_TRUE(kept.canStopOn(prizeClass)) << prizeClass;
  }
}

TEST_F(BonusRules, NoCardOnShowIsDrawnAndNoneComesTwiceBeforeTheReshuffle) {
  DoubleWinRule cards;
  for (int pile = 0; pile < 20; ++pile) {
    std::vector<Card> drawn;
    // The cards on show stay out of the pile, so this many draws use it up; `drawn` then starts
    // empty for the next one.
    for (int left = 52 - DoubleWinRule::kShown; left > 0; --left) {
      // Copied before the draw, so that the new card is compared with the row as it was, without
      // itself.
      const std::deque<Card> shown = cards.shown();
      const Card card = cards.draw();
      ASSERT_EQ(std::ranges::count(shown, card) + std::ranges::count(drawn, card), 0);
      drawn.push_back(card);
    }
  }
}

}  // namespace
