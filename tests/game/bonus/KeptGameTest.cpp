#include <gmock/gmock.h>

#include <sstream>

#include "core/res/Localization.h"
#include "game/bonus/BonusScene.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/slot/SlotScene.h"
#include "platform/engine/scene/CharMapLabel.h"
#include "tests/game/bonus/BonusRig.h"
#include "tests/support/EarlierRun.h"

// A bonus game that the player's run of the game leaves in the middle goes on at the next visit of its machine, from
// the player file alone: the moves made stay made and paid once, and the rest plays to what the whole game would have.

namespace {

using namespace engine;
using test::BonusRig;

/// One family's game, and how a player makes a move in it.
struct Family {
  const char* name;
  int machine;
  /// Puts the tables in force that the game is dealt on, in every run of the game.
  std::function<void()> tune;
  /// Moves that settle before the run is cut; the one after them is cut off as it is made.
  int settledMoves;
  /// How long the cut move runs before the end.
  double cutAfter;
  /// What the screen is to show of the moves made, as the game opens again.
  std::function<void(BonusRig&)> expectMade;
};

std::string nameOf(const testing::TestParamInfo<Family>& family) { return family.param.name; }
void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

int shownDigit(const BonusRig& rig) {
  for (const CharMapLabel* label : rig.findAll<CharMapLabel>()) {
    if (label->picture().name.find("bonus_digit") != std::string::npos) return std::stoi(label->text());
  }
  return 0;
}

bool isPlaying(const BonusRig& rig) { return rig.find<BonusScene>() != nullptr; }

/// Waits until the game takes a move or has ended.
void settle(BonusRig& rig) {
  rig.runUntil([&] { return !isPlaying(rig) || !rig.choices().empty(); });
}

/// One move, chosen as a careful player would, so that the whole game's win depends on its deal alone.
void move(BonusRig& rig) {
  if (rig.showsPicture("hilo_high_btn")) return rig.tapPicture(shownDigit(rig) < 5 ? "hilo_high_btn" : "hilo_low_btn");
  rig.tap(rig.choices().front());
}

/// Plays on to the end; gives the game's whole win.
int64_t playOut(BonusRig& rig) {
  for (settle(rig); isPlaying(rig); settle(rig)) move(rig);
  return BonusRig::result().bonusWin;
}

size_t countOf(const BonusRig& rig, const char* picture) { return rig.pictures(picture).size(); }

void climbToTheTopClass() {
  ConfigMan::getInstance()->setRouletteProbs({{1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1}}, {{1, 7}, {10, 70}});
}

const Family kFamilies[] = {
    // The fifth guess is the last that is right: the third, cut off as its digit rolls, is to be lit and paid.
    {"HigherOrLower", 3,
     [] {
       ConfigMan::getInstance()->setHiloBonusGameProbs({0, 0, 0, 0, 1}, {3, 4, 5, 6, 7, 8});
     },
     2, 0.5,
     [](BonusRig& rig) {
       settle(rig);
       EXPECT_EQ(countOf(rig, "hilo_coin_highlight"), 3U);
       EXPECT_EQ(rig.winShown(), ShowUtils::showCoin(int64_t{5} * BetConfig::getBet(rig.game().betLevel)));
     }},
    {"HigherOrLowerOnTheScroll", 5,
     [] {
       ConfigMan::getInstance()->setHiloBonusGameProbs({0, 0, 1}, {3, 4, 5});
     },
     1, 0.1,
     [](BonusRig& rig) {
       settle(rig);
       EXPECT_EQ(countOf(rig, "hilo_coin_highlight"), 2U);
     }},
    {"ChooseUntilStop", 6, [] { ConfigMan::getInstance()->setChooseBonusGameProbs({1}, {15}); }, 0, 0,
     [](BonusRig& rig) {
       EXPECT_EQ(rig.choices().size(), 9U);
       EXPECT_EQ(rig.findAll<CharMapLabel>().size(), 1U);
       EXPECT_NE(rig.winShown(), "0");
     }},
    {"MatchTwo", 2, [] {}, 1, 0.6, [](BonusRig& rig) { EXPECT_EQ(rig.choices().size(), 14U); }},
    // Cut off as the pair pulses, before it pays.
    {"MatchTwoPairFound", 7, [] { ConfigMan::getInstance()->setMatchTwoBonusGameProbs({1}, {15}); }, 1, 0.6,
     [](BonusRig& rig) {
       EXPECT_TRUE(rig.choices().empty());
       EXPECT_EQ(rig.findAll<CharMapLabel>().size(), 2U);
     }},
    {"MatchTwoBehindTheDoors", 4, [] {}, 1, 0.6,
     [](BonusRig& rig) {
       settle(rig);
       EXPECT_EQ(rig.choices().size(), 14U);
     }},
    // The first spin climbs, and the next level pays its highest class.
    {"PrizeWheel", 1, climbToTheTopClass, 0, 1,
     [](BonusRig& rig) {
       settle(rig);
       EXPECT_TRUE(rig.showsPicture("roulette/bg2.jpg"));
     }},
    // The cruise leads to another machine's wheel, which it keeps as its own.
    {"PrizeWheelOfAnotherMachine", 21, climbToTheTopClass, 0, 1,
     [](BonusRig& rig) {
       settle(rig);
       EXPECT_TRUE(rig.showsPicture("sydney/bonusgame_bg2.jpg"));
     }},
    // Cut off as the paying spin turns, the wheel shows where it stopped and pays that.
    {"PrizeWheelStopping", 1, climbToTheTopClass, 1, 2,
     [](BonusRig& rig) {
       EXPECT_TRUE(rig.choices().empty());
       EXPECT_EQ(rig.winShown(), ShowUtils::showCoin(int64_t{70} * BetConfig::getBet(rig.game().betLevel)));
     }},
};

/// The game as it opens: won, on the family's tables, with the same draws in every run.
void openGame(BonusRig& rig, const Family& family) {
  rig.winBonusGame(family.machine);
  family.tune();
  rig.restartBonusGame();
}

class KeptBonusGame : public testing::TestWithParam<Family> {};

TEST_P(KeptBonusGame, GoesOnWhereItWasCutOffAndPaysWhatTheWholeGameWould) {
  const Family& family = GetParam();
  const int64_t whole = std::stoll(test::earlierRun([&] {
    BonusRig rig;
    openGame(rig, family);
    return std::to_string(playOut(rig));
  }));

  std::istringstream cut(test::earlierRun([&] {
    BonusRig rig;
    openGame(rig, family);
    for (int moves = 0; moves < family.settledMoves; ++moves) {
      settle(rig);
      move(rig);
    }
    settle(rig);
    move(rig);
    rig.run(family.cutAfter);
    EXPECT_TRUE(isPlaying(rig)) << "the cut falls within the game";
    return std::to_string(rig.game().coins) + " " + std::to_string(BonusRig::result().bonusWin);
  }));
  int64_t coinsAtCut = 0;
  int64_t paidAtCut = 0;
  cut >> coinsAtCut >> paidAtCut;

  BonusRig rig;
  rig.launchGame();
  family.tune();
  EXPECT_EQ(rig.game().coins, coinsAtCut);
  LogicMan::getInstance()->enterSlot(family.machine);
  rig.waitFor<BonusScene>();
  rig.step();
  family.expectMade(rig);
  rig.screenshot(std::string("kept-") + family.name);

  const int64_t total = playOut(rig);
  EXPECT_EQ(total, whole);
  EXPECT_EQ(rig.game().coins, coinsAtCut - paidAtCut + whole) << "what was paid before the cut is not paid again";
  rig.finishRound();
  EXPECT_FALSE(LogicMan::getInstance()->isBonusGameOwed());
  EXPECT_TRUE(rig.game().bonusPlays.empty());
}

INSTANTIATE_TEST_SUITE_P(Families, KeptBonusGame, testing::ValuesIn(kFamilies), nameOf);

/// What the wheel's sectors show, in their order.
std::string sectorsOf(const BonusRig& rig) {
  std::string sectors;
  for (const Label* label : rig.findAll<Label>(rig.picture("/roulette.png"))) sectors += label->text() + " ";
  return sectors;
}

TEST(KeptBonusGame, WheelCutOffAtTheLevelItClimbedToShowsThatLevelAsItWas) {
  const std::string atCut = test::earlierRun([] {
    BonusRig rig;
    rig.winBonusGame(1);
    climbToTheTopClass();
    rig.restartBonusGame();
    settle(rig);
    move(rig);
    settle(rig);
    EXPECT_TRUE(rig.showsPicture("roulette/bg2.jpg"));
    return sectorsOf(rig);
  });

  BonusRig rig;
  rig.launchGame();
  climbToTheTopClass();
  LogicMan::getInstance()->enterSlot(1);
  rig.waitFor<BonusScene>();
  rig.step();
  EXPECT_EQ(sectorsOf(rig), atCut);
}

/// A save in which `machine` keeps a game at the first bet level.
std::function<void(PlayerRecord&)> keeping(int machine, int gameId, const std::vector<int>& deal,
                                           const std::vector<BonusPick>& picks, int64_t paid) {
  return [=](PlayerRecord& player) {
    BonusPlay& kept = player.bonusPlays[machine];
    kept.gameId = gameId;
    kept.betLevel = 1;
    kept.deal = deal;
    kept.picks = picks;
    kept.paid = paid;
  };
}

/// A kept game that a save holds and that no deal could have led to.
struct Damage {
  const char* name;
  int machine;
  int gameId;
  std::vector<int> deal;
  std::vector<BonusPick> picks;
  int64_t paid;
  /// Puts the tables in force that the game is rebuilt on; the built-in ones without.
  std::function<void()> tune = nullptr;
};

std::string nameOfDamage(const testing::TestParamInfo<Damage>& damage) { return damage.param.name; }
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const std::vector<int> kChooseDeal{3, 4, 0, 5, 5, 5, 5, 5, 5, 5};
/// The first pair is of 3, at the first and the fourth tap.
const std::vector<int> kMatchTwoDeal{3, 4, 5, 3, 4, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15};
/// The wheel's classes by sector: sector 5 is of class 3.
const std::vector<int> kWheelDeal{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

/// Weights that never draw the first payout.
void neverTheFirst(void (ConfigMan::*set)(const Weights&, const std::vector<int>&)) {
  (ConfigMan::getInstance()->*set)({0, 1}, {3, 5});
}

const Damage kDamages[] = {
    {"PickBeyondTheObjects", 6, 6, kChooseDeal, {{12, 3}}, 300},
    {"ObjectOpenedTwice", 6, 6, kChooseDeal, {{1, 3}, {1, 4}}, 700},
    {"ValueThatWasNotDealt", 6, 6, kChooseDeal, {{1, 9}}, 900},
    {"DealWithoutAStop", 6, 6, {3, 4, 5, 5, 5, 5, 5, 5, 5, 5}, {{1, 3}}, 300},
    {"GameOfAnotherFamily", 6, 3, {2, 5}, {{1, 7}}, 300},
    {"DigitAGuessCannotBring", 3, 3, {2, 5}, {{1, 3}}, 300},
    {"LastWinAboveTheLadder", 3, 3, {40, 5}, {{1, 7}}, 300},
    {"TileBeyondTheBoard", 2, 2, kMatchTwoDeal, {{16, 3}}, 0},
    {"DeckWithoutAPair", 2, 2, {3, 4, 5, 7}, {{0, 3}}, 0},
    {"WheelLevelThatIsNotTuned", 1, 1, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}, {{0, 0}, {0, 0}, {0, 0}}, 0},
    {"WheelWithoutItsClimb", 1, 1, {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}, {{0, 0}}, 0},
    // Its pair would pay a negative win, and so take coins.
    {"DeckWithAValueBelowNothing", 2, 2, {-5, 4, -5, 3}, {{0, -5}}, 0},
    // Deals that the tables in force could not have dealt, however their picks agree with them.
    {"TotalThatNoPayoutHolds", 6, 6, {2147483647, 0, 5, 5, 5, 5, 5, 5, 5, 5}, {{1, 2147483647}}, 0},
    {"PiecesThatAreNotNearlyEqual", 6, 6, {1, 6, 0, 5, 5, 5, 5, 5, 5, 5}, {{1, 1}}, 100},
    {"MorePiecesThanTheTotalIsDealtIn", 6, 6, {1, 1, 1, 0, 5, 5, 5, 5, 5, 5}, {{1, 1}}, 100},
    {"DecoyThatNoPayoutHolds", 6, 6, {3, 4, 0, 5, 5, 5, 5, 5, 5, 99}, {{1, 3}}, 300},
    {"TotalThatTheWeightsNeverDraw",
     6,
     6,
     {3, 0, 5, 5, 5, 5, 5, 5, 5, 5},
     {{1, 3}},
     300,
     [] { neverTheFirst(&ConfigMan::setChooseBonusGameProbs); }},
    {"LastWinThatTheWeightsNeverDraw",
     3,
     3,
     {0, 5},
     {{1, 7}},
     0,
     [] { neverTheFirst(&ConfigMan::setHiloBonusGameProbs); }},
    {"DeckOfAValueThatNoPayoutHolds",
     2,
     2,
     {2147483647, 2147483647, 3, 4, 5, 7, 9, 11, 13, 15, 3, 4, 5, 7, 9, 11},
     {{0, 2147483647}},
     0},
    {"DeckThatHoldsAValueTooOften", 2, 2, {3, 3, 4, 4, 4, 4, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13}, {{0, 3}}, 0},
    {"PairThatTheWeightsNeverDraw",
     2,
     2,
     {3, 3, 5, 5},
     {{0, 3}},
     0,
     [] { neverTheFirst(&ConfigMan::setMatchTwoBonusGameProbs); }},
    {"WheelLevelThatTheWeightsNeverClimbTo",
     1,
     1,
     kWheelDeal,
     {{0, 0}},
     0,
     [] {
       const Weights noClimb{0, 1, 1, 1, 1, 1, 1, 1};
       ConfigMan::getInstance()->setRouletteProbs({noClimb, noClimb}, {{1, 7}, {10, 70}});
     }},
    // The first level only climbs, and the wheel shows no stop of the kept game when it is dealt anew.
    {"StopThatTheWeightsNeverDraw", 1, 1, kWheelDeal, {{5, 3}}, 0, climbToTheTopClass},
    {"StopOnAClassThatItsSectorDoesNotHold", 1, 1, kWheelDeal, {{0, 0}, {5, 4}}, 0},
};

class DamagedKeptGame : public testing::TestWithParam<Damage> {};

// One that had paid is over with what it paid; one that had not is dealt anew.
TEST_P(DamagedKeptGame, IsDroppedWithALogLineAndTakesNothingBack) {
  const Damage& damage = GetParam();
  BonusRig rig;
  constexpr int64_t kCoins = 5'000'000;
  rig.launchAs({.level = test::kTopLevel,
                .coins = kCoins,
                .edit = keeping(damage.machine, damage.gameId, damage.deal, damage.picks, damage.paid)});
  if (damage.tune) damage.tune();
  LogicMan::getInstance()->enterSlot(damage.machine);
  rig.runUntil([&] { return rig.log().contains("error:BonusScene::resumeKept"); });
  EXPECT_TRUE(rig.game().bonusPlays.empty());
  if (damage.paid > 0) {
    // Nothing is announced that will not open, and the log says what could not be dealt.
    rig.run(2);
    EXPECT_FALSE(rig.showsText(tav::localized("cong.bonus")));
    EXPECT_TRUE(rig.log().contains("drops its kept bonus game " + std::to_string(damage.gameId) + " after " +
                                   std::to_string(damage.picks.size()) + " moves, which cannot be dealt again"));
    EXPECT_FALSE(rig.log().contains("has no bonus game"));
    rig.finishRound();
    EXPECT_FALSE(isPlaying(rig));
    EXPECT_EQ(rig.game().coins, kCoins);
  } else {
    rig.waitFor<BonusScene>();
    rig.step();
    settle(rig);
    EXPECT_TRUE(isPlaying(rig) && !rig.choices().empty()) << "the game is dealt anew and waits for its first move";
    if (damage.gameId == 1) EXPECT_TRUE(rig.showsPicture("roulette/bg1.jpg")) << "on the wheel's first level";
    EXPECT_GT(playOut(rig), 0);
  }
  EXPECT_FALSE(LogicMan::getInstance()->isBonusGameOwed());
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedKeptGame, testing::ValuesIn(kDamages), nameOfDamage);

/// A kept game whose save says that it paid what its moves cannot have paid.
struct Misstated {
  const char* name;
  int machine;
  std::vector<int> deal;
  std::vector<BonusPick> picks;
  int64_t paid;
  const char* logged;
  /// What the moves paid, and what the whole game pays, in bets.
  int heldTo;
  double whole;
};

std::string nameOfMisstated(const testing::TestParamInfo<Misstated>& paid) { return paid.param.name; }
void PrintTo(const Misstated& paid, std::ostream* out) { *out << paid.name; }

const Misstated kMisstated[] = {
    // The next pick finds 4, and the one after it the stop, which halves the 7.
    {"MoreThanThePickPays", 6, kChooseDeal, {{4, 3}}, 4'000'000, "more than its moves pay", 3, 3.5},
    {"LessThanThePickPaid", 6, kChooseDeal, {{4, 3}}, 0, "less than its moves paid", 3, 3.5},
    // The second guess may still have been rolling; the first had been paid. The fifth rung is the last.
    {"LessThanTheGuessBeforeTheLastPaid", 3, {4, 5}, {{1, 6}, {0, 3}}, 0, "less than its moves paid", 3, 7},
};

class KeptBonusGamePaid : public testing::TestWithParam<Misstated> {};

// What it goes on to pay is reckoned from what its moves paid, so no payment takes coins back or pays twice.
TEST_P(KeptBonusGamePaid, IsHeldToWhatItsMovesCanHavePaid) {
  const Misstated& misstated = GetParam();
  BonusRig rig;
  constexpr int64_t kCoins = 5'000'000;
  rig.launchAs(
      {.level = test::kTopLevel,
       .coins = kCoins,
       .machine = misstated.machine,
       .edit = keeping(misstated.machine, misstated.machine, misstated.deal, misstated.picks, misstated.paid)});
  rig.waitFor<BonusScene>();
  EXPECT_TRUE(rig.log().contains(misstated.logged));
  const int64_t bet = BetConfig::getBet(1);
  const int64_t heldTo = misstated.heldTo * bet;
  EXPECT_EQ(BonusRig::result().bonusWin, heldTo);
  const int64_t whole = playOut(rig);
  EXPECT_EQ(whole, static_cast<int64_t>(misstated.whole * static_cast<double>(bet)));
  EXPECT_EQ(rig.game().coins, kCoins - heldTo + whole);
}

INSTANTIATE_TEST_SUITE_P(Saves, KeptBonusGamePaid, testing::ValuesIn(kMisstated), nameOfMisstated);

// The stop halves the 7 that the picks have paid. The coins have been spent on other machines since, and are not owed.
TEST(KeptBonusGame, TakesBackNoMoreThanTheBalanceHolds) {
  const int64_t bet = defaultTuning().betLevels.front();
  BonusRig rig;
  rig.launchAs({.level = test::kTopLevel,
                .coins = bet,
                .machine = 6,
                .edit = keeping(6, 6, kChooseDeal, {{4, 3}, {5, 4}}, 7 * bet)});
  rig.waitFor<BonusScene>();
  EXPECT_FALSE(rig.log().contains("error:BonusScene::resumeKept"));
  EXPECT_EQ(playOut(rig), 7 * bet / 2);
  EXPECT_EQ(rig.game().coins, 0);
}

/// The cards on show, from the oldest.
std::string rowOf(const BonusRig& rig) {
  std::vector<const Sprite*> row;
  for (const Sprite* card : rig.pictures("ui/dbg/")) {
    if (card->frame()->name.find('_') != std::string::npos && card->scale().y < 1) row.push_back(card);
  }
  std::ranges::sort(row, [](const Sprite* a, const Sprite* b) { return a->position().x > b->position().x; });
  std::string names;
  for (const Sprite* card : row) names += card->frame()->name + " ";
  return names;
}

/// The card table goes on from where it was left, from the player file alone, with its stake in play.
TEST(KeptCardGame, ComesBackWithTheSameStakeAndRowAndEndsOnce) {
  constexpr int kMachine = 1;
  constexpr int64_t kStake = 1000;
  std::istringstream left(test::earlierRun([&] {
    BonusRig rig;
    rig.launchAs({.coins = 100'000, .machine = kMachine});
    // Right guesses until the stake has grown; a wrong one ends the table, which is then sat at again.
    while (BonusRig::result().lastWin <= kStake) {
      if (!rig.find<DoubleWinScene>()) {
        rig.finishRound();
        BonusRig::result().lastWin = kStake;
        LogicMan::getInstance()->startDoubleWinGame();
        rig.step();
      }
      rig.tapPicture("dbg/red_btn");
      rig.run(0.3);
      if (BonusRig::result().lastWin == 0) rig.run(2.5);
      rig.run(0.7);
    }
    return std::to_string(rig.game().coins) + " " + std::to_string(BonusRig::result().lastWin) + " " + rowOf(rig);
  }));
  int64_t coins = 0;
  int64_t stake = 0;
  left >> coins >> stake;
  std::string row;
  std::getline(left >> std::ws, row);

  BonusRig rig;
  rig.launchGame();
  EXPECT_EQ(rig.game().coins, coins);
  LogicMan::getInstance()->enterSlot(kMachine);
  rig.waitFor<DoubleWinScene>();
  rig.step();
  rig.screenshot("kept-cards");
  EXPECT_EQ(BonusRig::result().lastWin, stake);
  EXPECT_EQ(rig.winShown(), ShowUtils::showCoin(stake));
  EXPECT_EQ(rowOf(rig), row);
  EXPECT_EQ(std::ranges::count(row, ' '), DoubleWinRule::kShown) << row;
  EXPECT_EQ(rig.game().coins, coins);

  rig.tap(test::kBackButton);
  rig.finishRound();
  EXPECT_TRUE(rig.find<SlotScene>());
  EXPECT_EQ(BonusRig::result().lastWin, stake);
  EXPECT_EQ(rig.game().coins, coins);
  EXPECT_TRUE(rig.game().cardGames.empty());
}

TEST(KeptCardGame, StakesNoMoreThanTheBalanceHoldsWhenItComesBack) {
  static constexpr int kMachine = 1;
  BonusRig rig;
  rig.launchAs({.coins = 1500, .machine = kMachine, .edit = [](PlayerRecord& player) {
                  BonusPlay& kept = player.cardGames[kMachine];
                  kept.deal = {105, 212, 301, 413, 402};
                  kept.picks = {{static_cast<int>(Guess::kRed), 407}};
                  kept.paid = 1000;
                }});
  rig.waitFor<DoubleWinScene>();
  EXPECT_TRUE(rig.log().contains("over the balance; it becomes 1500"));
  EXPECT_EQ(BonusRig::result().lastWin, 1500);
  EXPECT_EQ(rig.winShown(), ShowUtils::showCoin(1500));
}

}  // namespace
