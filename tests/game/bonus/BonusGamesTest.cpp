/*
 * Plays the bonus games through a rig, by tapping what is on offer and letting time run, and
 * compares the coins paid with those shown. Where a test needs a certain outcome, it sets tables
 * that allow no other and restarts the bonus game, which is then built on them. The coins are
 * noted on entry, so that a payout is a difference. The card table's tests share a fixture that
 * sits down with a chosen purse and stake, without a spin.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/util/Format.h"
#include "game/bonus/BonusScene.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/bonus/hilo/HiLoBonusScene.h"
#include "game/bonus/wheel/WheelBonusScene.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/TuningLimits.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "tests/game/bonus/BonusGames.h"
#include "tests/game/bonus/BonusRig.h"

namespace {

using namespace engine;
using test::BonusRig;
using test::kBackButton;
using test::kRich;
using test::kTopLevel;

constexpr int kOceanMachine = 1;
constexpr int kEgyptMachine = 2;
constexpr int kAdventureMachine = 3;
constexpr int kJapanMachine = 4;
constexpr int kChinaMachine = 5;
constexpr int kPirateMachine = 6;
constexpr int kWindmillMachine = 7;
constexpr int kMayaMachine = 11;

class EveryBonusGame : public testing::TestWithParam<int> {};

TEST_P(EveryBonusGame, PaysWhatItShowsAndThatIsTheNextStake) {
  const int machine = GetParam();
  BonusRig rig({.rig = {.seed = static_cast<uint32_t>(machine), .locale = machine % 4 == 0 ? "zh_CN" : "en_US"}});
  rig.winBonusGame(machine);
  EXPECT_EQ(rig.find<BonusScene>()->bonusId(), catalogue::findMachine(machine)->bonusId);
  const int64_t entry = rig.game().coins;

  std::string shown;
  std::string underPointer;
  size_t taps = 0;
  rig.runUntil([&] {
    if (!rig.find<BonusScene>()) return true;
    // Noted at every step, because the scene is gone when the loop ends and its last showing is
    // what must match the payout.
    shown = rig.winShown();
    // On a wheel the amount under the pointer must agree as well; the other games have no pointer,
    // so the win shown stands in for it.
    underPointer = rig.showsPicture("/roulette.png") ? rig.amountUnderPointer() : shown;
    if (const auto choices = rig.choices(); !choices.empty()) {
      if (taps < 2) rig.screenshot(tav::formatText("bonus-%02d", machine));
      // The factor spreads the taps over the choices: with 16 of them, the first four taps take 0,
      // 7, 14 and 5.
      rig.tap(choices[taps++ * 7 % choices.size()]);
    }
    return false;
  });

  const int64_t win = rig.game().coins - entry;
  EXPECT_GT(win, 0);
  EXPECT_EQ(shown, ShowUtils::showCoin(win));
  EXPECT_EQ(underPointer, shown);

  rig.finishRound();
  rig.tap(rig.kDoubleWinButton);
  rig.waitFor<DoubleWinScene>();
  EXPECT_EQ(rig.winShown(), shown);
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryBonusGame, testing::ValuesIn(test::firstMachineOfEachBonusGame()));

TEST(BonusGame, IsNotBuiltOnTablesThatItCannotPlayTo) {
  BonusRig rig;
  rig.launchAs({.machine = kOceanMachine});
  ConfigMan& tables = *ConfigMan::getInstance();
  const int games[] = {kEgyptMachine, kAdventureMachine, kJapanMachine, kChinaMachine, kPirateMachine};
  // All five can be built on the tables in force, so a refusal further down is due to the tables
  // set in between.
  for (const int game : games) ASSERT_TRUE(tables.createBonusScene(game)) << game;

  Weights topRung(12);
  topRung.back() = 1;
  tables.setHiloBonusGameProbs(topRung, std::vector<int>(12, 5));  // No rung above the last win for the marker.
  // With as many values as tiles, sixteen tiles may all differ; with fifteen, the last tile at the
  // latest would have to repeat one.
  std::vector<int> sixteenValues(16);
  std::iota(sixteenValues.begin(), sixteenValues.end(), 1);
  tables.setMatchTwoBonusGameProbs({1}, sixteenValues);  // The pair may come after the last tile.
  tables.setChooseBonusGameProbs({0, 1}, {5});           // A weight without its payout.
  for (const int game : games) EXPECT_FALSE(tables.createBonusScene(game)) << game;
}

TEST(BonusGame, CoinsThatArriveMeanwhileStayAndBackEndsItOnceWithTheRunningWin) {
  BonusRig rig;
  rig.winBonusGame(kPirateMachine);
  const int64_t entry = rig.game().coins;
  // These coins come after the entry was noted. A payout that reset the purse to an earlier amount
  // plus the win would lose them.
  rig.game().addCoins(777);
  rig.tap(rig.choices().front());
  rig.run(0.6);
  const int64_t win = rig.result().bonusWin;
  EXPECT_EQ(win % BetConfig::getBet(rig.game().betLevel), 0);

  const Ref<Scene> bonusGame = rig.scene();  // Outlives its end, so that its button can be pressed a second time.
  // The button is the parent of its picture. It is fetched now because the rig looks at the
  // current scene, which is another one after the tap.
  auto* back = dynamic_cast<MenuItem*>(rig.picture("back_btn")->parent());
  rig.tap(kBackButton);
  rig.step();
  const Scene* machine = rig.scene();
  // A second press that was obeyed would leave the machine's scene or pay the win again; the two
  // checks below exclude both.
  back->activate();
  rig.finishRound();
  EXPECT_EQ(rig.scene(), machine);
  EXPECT_EQ(rig.game().coins, entry + 777 + win);
}

TEST(HiLo, OnlyBackWorksWhileTheScrollUnrollsAndItPaysNothing) {
  BonusRig rig;
  rig.winBonusGame(kChinaMachine);
  const int64_t entry = rig.game().coins;
  rig.run(0.8);
  rig.screenshot("scroll");
  // The one menu item is the back button, and without a label there is no digit yet to bet on.
  EXPECT_EQ(rig.findAll<MenuItem>().size(), 1U);
  EXPECT_EQ(rig.find<CharMapLabel>(), nullptr);

  rig.tap(kBackButton);
  rig.finishRound();
  EXPECT_EQ(rig.game().coins, entry);
  EXPECT_EQ(rig.result().lastWin, 0);
}

TEST(HiLo, TheLongestClimbLightsAndPaysEachRungAndTheLossTakesNothing) {
  constexpr int kWins = 11;
  BonusRig rig;
  rig.winBonusGame(kChinaMachine);
  // Eleven weights with only the last above zero make eleven wins the only possible climb.
  Weights onlyTheLast(kWins);
  onlyTheLast.back() = 1;
  const std::vector<int> payout{3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 20};
  ConfigMan::getInstance()->setHiloBonusGameProbs(onlyTheLast, payout);
  rig.game().betLevel = 1;
  rig.restartBonusGame();
  const int64_t entry = rig.game().coins;
  const int64_t bet = BetConfig::getBet(1);
  // The climb is settled when the game is built: before the first guess, the coin already tells
  // the top payout of 20 bets.
  EXPECT_EQ(rig.find<HiLoBonusScene>()->getBonusCoin(), bet * payout.back());

  const auto digit = [&] { return std::stoi(rig.find<CharMapLabel>()->text()); };
  const auto awaitTurn = [&] { return rig.runUntil([&] { return !rig.choices().empty(); }); };
  awaitTurn();
  for (int wins = 1; wins <= kWins; ++wins) {
    const int before = digit();
    // The guess may go either way, since the weights have fixed the win; the next digit has to
    // obey it. With 3 shown the guess is higher, and the digit that comes must be above 3.
    const bool higher = before < 5;
    rig.tapPicture(higher ? "hilo_high_btn" : "hilo_low_btn");
    // The steps add up to 3.9 seconds from the tap to the next turn.
    EXPECT_NEAR(awaitTurn(), 0.6 + 5 * 0.4 + 0.8 + 0.5, 0.15);
    EXPECT_EQ(digit() > before, higher);
    // A rung's payout replaces the one below it: after two wins the player is 4 bets up, not 3 +
    // 4.
    EXPECT_EQ(rig.game().coins, entry + bet * payout[wins - 1]);
    EXPECT_EQ(std::ssize(rig.pictures("hilo_coin_highlight")), wins);
    // The rungs stand in two columns of six. After 5 wins the next one is at (55, 260), after 6 it
    // is at (175, 110), and the marker lies 15 to the left of it.
    const Vec2 nextRung(55 + 120 * (wins / 6), 110 + 30 * (wins % 6));
    EXPECT_LT(distance(rig.picture("bonusgame_frame")->position(), nextRung - Vec2(15, 0)), 0.01);
  }
  rig.screenshot("ladder");

  // The eleven wins are used up, so this guess loses whatever the digit is.
  rig.tapPicture("hilo_high_btn");
  rig.runUntil([&] { return rig.sounds().count("china_bonusgame_lose"); });
  EXPECT_THAT(rig.choices(), testing::IsEmpty());
  EXPECT_NEAR(rig.runUntil([&] { return rig.board(); }), 2, 0.1);
  EXPECT_EQ(rig.game().coins, entry + bet * payout.back());
}

class HiLoThemes : public testing::TestWithParam<int> {};

TEST_P(HiLoThemes, TheMarkerLiesOverTheLadderSaveOnTheChinaScroll) {
  BonusRig rig;
  rig.winBonusGame(GetParam());
  rig.runUntil([&] { return rig.showsPicture("bonusgame_frame"); });
  const std::vector<Sprite*> drawn = rig.findAll<Sprite>();
  const auto marker = std::ranges::find(drawn, rig.picture("bonusgame_frame"));
  const std::vector<Sprite*> coins = rig.pictures("hilo_coin_dark");
  ASSERT_EQ(coins.size(), size_t{HiLoRule::kRungs});
  // A coin found earlier in the list is drawn earlier and so lies beneath the marker. For the
  // China machine the order must be the reverse, for every coin.
  for (Sprite* coin : coins) EXPECT_EQ(std::ranges::find(drawn, coin) < marker, GetParam() != kChinaMachine);
}

INSTANTIATE_TEST_SUITE_P(Machines, HiLoThemes, testing::Values(3, 5, 8, 10, 12, 16, 19));

TEST(Choose, TheStopHalvesTheTotalAndRevealsTheRestAndBackThenEndsItOnce) {
  BonusRig rig({.rig = {.locale = "zh_CN"}});
  rig.winBonusGame(kMayaMachine);
  // The single weight belongs to the payout of 5, so the total is 5 bets; 11 and 15 have no weight
  // and cannot be drawn.
  ConfigMan::getInstance()->setChooseBonusGameProbs({1}, {5, 11, 15});
  rig.restartBonusGame();
  const int64_t entry = rig.game().coins;
  const int64_t total = int64_t{5} * BetConfig::getBet(rig.game().betLevel);

  std::string beforeTheStop;
  // Ends at the stop, after which no choice comes back. The win is read before each tap, so the
  // last reading is the total before it was halved.
  while (!rig.choices().empty()) {
    beforeTheStop = rig.winShown();
    rig.tap(rig.choices().back());
    EXPECT_THAT(rig.choices(), testing::IsEmpty());
    rig.run(0.6);
  }
  rig.screenshot("revealed");
  EXPECT_EQ(beforeTheStop, ShowUtils::showCoin(total));
  EXPECT_EQ(rig.winShown(), ShowUtils::showCoin(total / 2));
  EXPECT_EQ(rig.findAll<CharMapLabel>().size(), 9U);

  rig.run(3.7);
  ASSERT_TRUE(rig.find<BonusScene>());
  rig.tap(kBackButton);
  rig.step();
  const Ref<Scene> machine = rig.scene();
  rig.finishRound();
  // Leaves time for an ending that the game had still pending; it would show as another scene or a
  // second payment.
  rig.run(1);
  EXPECT_EQ(rig.scene(), machine.get());
  EXPECT_EQ(rig.game().coins, entry + total / 2);
}

TEST(MatchTwo, NoTileTurnsBehindTheDoors) {
  BonusRig rig;
  rig.winBonusGame(kJapanMachine);
  rig.screenshot("doors");
  EXPECT_NEAR(rig.runUntil([&] { return !rig.choices().empty(); }), 1.5, 0.1);
  // The doors may take two more frames to go after the tiles can be chosen.
  rig.step(2);
  EXPECT_FALSE(rig.showsPicture("door"));
  EXPECT_EQ(rig.choices().size(), 16U);
}

TEST(MatchTwo, TilesTurnOneAtATimeAndBackDuringThePulsePaysNothing) {
  BonusRig rig;
  rig.winBonusGame(kWindmillMachine);
  // With 15 as the only value, any two tiles make a pair.
  ConfigMan::getInstance()->setMatchTwoBonusGameProbs({1}, {15});
  rig.restartBonusGame();
  const int64_t entry = rig.game().coins;

  for (const size_t left : {16, 15}) {
    ASSERT_EQ(rig.choices().size(), left);
    rig.tap(rig.choices().front());
    // While a tile turns, no other can be chosen; 1.1 seconds later the remaining ones can.
    EXPECT_THAT(rig.choices(), testing::IsEmpty());
    rig.run(1.1);
  }
  // By now the pair has been found and its sound played, but nothing is paid yet. Back at this
  // moment forfeits the win, and the three seconds at the end show that no late payment follows.
  rig.run(0.9);
  rig.screenshot("pair");
  EXPECT_EQ(rig.sounds().count("dbg_win"), 1);
  EXPECT_THAT(rig.choices(), testing::IsEmpty());

  rig.tap(kBackButton);
  rig.finishRound();
  rig.run(3);
  EXPECT_EQ(rig.game().coins, entry);
}

/// Each wheel of the catalogue, by the first machine that leads to it.
std::vector<int> firstMachineOfEachWheel() {
  std::vector<int> machines = test::firstMachineOfEachBonusGame();
  std::erase_if(machines, [](int machine) {
    return catalogue::bonusGame(catalogue::findMachine(machine)->bonusId)->family != catalogue::BonusFamily::kWheel;
  });
  return machines;
}

class PrizeWheel : public testing::TestWithParam<int> {};

TEST_P(PrizeWheel, EachClimbShowsTheNextLevelsBackgroundAndTheLastPaysFromItsOwnLevel) {
  const int machine = GetParam();
  BonusRig rig;
  rig.winBonusGame(machine);
  // Every level but the last is certain to stop at its first entry, which leads a level up; the
  // last is certain to stop at its eighth, which pays.
  std::vector<Weights> probs(tuning::kPrizeWheelLevels, {1, 0, 0, 0, 0, 0, 0, 0});
  probs.back() = {0, 0, 0, 0, 0, 0, 0, 1};
  // The payouts are far apart, so a win of 70 bets can come only from the last level's range; the
  // lower levels end at 7.
  std::vector<std::pair<int, int>> payouts(tuning::kPrizeWheelLevels, {1, 7});
  payouts.back() = {10, 70};
  ConfigMan::getInstance()->setRouletteProbs(probs, payouts);
  rig.restartBonusGame();
  const int64_t entry = rig.game().coins;
  const std::string backgrounds = rig.find<WheelBonusScene>()->theme().backgroundStem;
  EXPECT_TRUE(rig.showsPicture(backgrounds + "1.jpg"));

  for (int level = 2; level <= tuning::kPrizeWheelLevels; ++level) {
    rig.tapPicture("play_btn");
    // A climb takes 7.4 seconds before the wheel can be played again.
    EXPECT_NEAR(rig.runUntil([&] { return !rig.choices().empty(); }), 4 + 1 + 2.4, 0.2);
    EXPECT_TRUE(rig.showsPicture(backgrounds + std::to_string(level) + ".jpg")) << level;
    rig.screenshot(tav::formatText("wheel-%02d-level-%d", machine, level));
    EXPECT_EQ(rig.game().coins, entry);
  }

  rig.tapPicture("play_btn");
  // Just past the 4 seconds of the spin, so the win must be paid as soon as the wheel stands.
  rig.run(4.1);
  const int64_t win = int64_t{70} * BetConfig::getBet(rig.game().betLevel);
  EXPECT_EQ(rig.game().coins, entry + win);
  EXPECT_EQ(rig.amountUnderPointer(), ShowUtils::showCoin(win));
  EXPECT_THAT(rig.choices(), testing::IsEmpty());
}

// The theme becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wheels, PrizeWheel, testing::ValuesIn(firstMachineOfEachWheel()), [](const auto& info) {
  return std::string(catalogue::bonusGame(catalogue::findMachine(info.param)->bonusId)->theme);
});

class CardTable : public testing::Test {
 protected:
  // The stake is the last win, and the purse already includes it: sitting down with 5000 coins and
  // a stake of 1000, a loss leaves 4000.
  void sitDown(int64_t coins, int64_t stake) {
    rig.game().coins = coins;
    rig.result().lastWin = stake;
    LogicMan::getInstance()->startDoubleWinGame();
    rig.step();
  }

  /// Returns the suit of the card that came.
  char guess(const std::string& button) {
    rig.tapPicture("dbg/" + button + "_btn");
    rig.run(0.3);
    // The newest card is the last of the pictures, and the character after "ui/dbg/" in its
    // frame's name is its suit. It is read before the rest of the wait, while that card is still
    // the last.
    const std::string card = rig.pictures("dbg/").back()->frame()->name;
    rig.run(0.6);
    return card.at(std::string_view("ui/dbg/").size());
  }

  long cardsInTheRow() const {
    // Buttons and poker pictures share the folder and are left out by name; a card counts when it
    // lies less than one unit from the row's height of 235.
    return std::ranges::count_if(rig.pictures("ui/dbg/"), [](const engine::Sprite* card) {
      const std::string& name = card->frame()->name;
      return name.find("btn") == std::string::npos && name.find("poker") == std::string::npos &&
             std::abs(card->position().y - 235) < 1;
    });
  }

  BonusRig rig;
};

TEST_F(CardTable, TheCoinsAddUpOverWinsAndLosses) {
  struct Bet {
    const char* button;
    std::string_view winningSuits;
    int multiplier;
  };
  // A colour covers two suits and doubles the stake, a single suit pays fourfold. Suit 4 turns
  // 1000 into 2000 on red, into 4000 on "4" and into 0 on black.
  constexpr Bet kBets[] = {{"red", "14", 2}, {"black", "23", 2}, {"1", "1", 4},
                           {"2", "2", 4},    {"3", "3", 4},      {"4", "4", 4}};
  rig.launchAs({.machine = 1});

  for (const Bet& bet : kBets) {
    // Goes on until the bet has both won and lost. A win stays on the table as the next stake,
    // 1000 becoming 2000 and then 4000 on a colour; a loss ends the scene, and the next turn sits
    // down afresh.
    for (int wins = 0, losses = 0; wins == 0 || losses == 0;) {
      if (!rig.find<DoubleWinScene>()) sitDown(kRich, 1000);
      const int64_t stake = rig.result().lastWin;
      const bool won = bet.winningSuits.find(guess(bet.button)) != std::string_view::npos;
      ASSERT_EQ(rig.result().lastWin, won ? stake * bet.multiplier : 0);
      // The purse holds the current win in place of the first stake of 1000, however many wins
      // came before.
      ASSERT_EQ(rig.game().coins, kRich - 1000 + rig.result().lastWin);
      ASSERT_EQ(rig.winShown(), ShowUtils::showCoin(rig.result().lastWin));
      ++(won ? wins : losses);
      if (won) EXPECT_EQ(cardsInTheRow(), DoubleWinRule::kShown) << "the oldest has left it";
      if (won) rig.screenshot("cards");
      if (!won) rig.finishRound();
    }
  }
}

TEST_F(CardTable, BackWaitsForTheCardAndKeepsWhatWasWon) {
  rig.launchAs({.machine = 1});
  // Repeated until a card wins, because a loss would leave nothing to keep.
  do {
    sitDown(kRich, 1000);
    rig.tapPicture("dbg/red_btn");
    // Tapped while the card is still coming; the scene must outlast it instead of closing.
    rig.tap(kBackButton);
    rig.run(0.9);
    ASSERT_TRUE(rig.find<DoubleWinScene>());
  } while (rig.result().lastWin == 0);

  rig.tap(kBackButton);
  rig.finishRound();
  // The stake of 1000 was part of the purse and became 2000, hence 1000 more.
  EXPECT_EQ(rig.game().coins, kRich + 1000);
}

TEST_F(CardTable, TheStakeSaturatesAndALossStopsAtAnEmptyPurse) {
  rig.launchAs({.machine = 1});
  for (bool won = false, lost = false; !won || !lost;) {
    // Twice this stake does not fit, so the win stops at INT64_MAX. That is 1 more than the stake,
    // and the purse grows from 5 to 6. A loss would take far more than the 5 coins, so the purse
    // stops at 0.
    sitDown(5, INT64_MAX - 1);
    const bool red = std::string_view("14").find(guess("red")) != std::string_view::npos;
    EXPECT_EQ(rig.result().lastWin, red ? INT64_MAX : 0);
    EXPECT_EQ(rig.game().coins, red ? 6 : 0);
    (red ? won : lost) = true;
  }
}

}  // namespace
