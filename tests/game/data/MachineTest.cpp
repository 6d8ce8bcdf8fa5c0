/*
 * Tests the slot machines themselves: their paylines, picture names, bonus scenes, the drawing of
 * symbols and the evaluation of a window. Hand-made windows go through evaluated, while random
 * ones are compared with a second, deliberately simple implementation in plainLines and with exact
 * odds over millions of spins. A grid is stored reel by reel from the bottom row up, has twice the
 * cells of the visible window, and marks a cell covered by a taller symbol with the negated id.
 */
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "tests/game/data/DataFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int A = 1000;
constexpr int B = 1001;
constexpr int W = kSymbolWild;
constexpr int S = kSymbolScatter;
constexpr int X = kSymbolBonus;
constexpr int F = kSymbolFishFood;

class MachineTest : public DataFixture {
 protected:
  // Returns a copy, so a test can change pays or weights without touching the shared
  // configuration. The id must exist, because an unknown one gives a null pointer.
  SlotConfig machine(int id) const { return *config.getSlotConfig(id); }
};

/// `rows` are given as seen, the top one first.
SpinOutcome evaluated(const SlotConfig& slot, int lineCount, const std::vector<std::vector<int>>& rows) {
  SpinOutcome outcome;
  // Each row is inserted in front of the earlier ones, so the last row given, the bottom one, ends
  // up first in the grid.
  for (const auto& row : rows) outcome.grid.insert(outcome.grid.begin(), row.begin(), row.end());
  // The upper half stands for the cells above the window and is filled with zeros.
  outcome.grid.resize(2 * outcome.grid.size());
  slot.evaluate(lineCount, outcome);
  return outcome;
}

/// The pay and the run length of one payline, worked out the slow and plain way.
std::pair<int, int> plainLinePay(const SlotConfig& slot, const std::vector<int>& line) {
  // Holds at most one id, the ordinary symbol that the run is made of. Wilds lengthen the run
  // without deciding it, and a second ordinary symbol ends it.
  std::set<int> ordinary;
  int length = 0;
  int wilds = 0;
  for (const int id : line) {
    if (id == X || id == S || id == F) break;
    if (id != W && !ordinary.empty() && !ordinary.contains(id)) break;
    ++length;
    if (id == W) ++wilds;
    if (id != W) ordinary.insert(id);
  }
  const auto pay = [&](int id, int count) { return std::max(0, lookupPay(slot.symbols().at(id).payTable, count)); };
  // Wilds pay on their own besides completing the run: W W W A A pays five A and three W, which is
  // 100 + 50 = 150 under the pays of PaysRunsAndTheirWilds. Negative table entries count as
  // nothing.
  return {(ordinary.empty() ? 0 : pay(*ordinary.begin(), length)) + (wilds > 0 ? pay(W, wilds) : 0), length};
}

SpinOutcome plainLines(const SlotConfig& slot, const SymbolGrid& grid) {
  SpinOutcome outcome;
  for (int index = 0; index < slot.scheme->lineCount(); ++index) {
    std::vector<int> line;
    std::vector<int> bonusReels;
    for (int reel = 0; reel < slot.reels; ++reel) {
      // Rows count from the bottom. The sign is dropped because a covered cell counts as the
      // symbol that covers it.
      line.push_back(std::abs(grid[reel + slot.reels * slot.scheme->lines[index].rows[reel]]));
      if (line.back() == X) bonusReels.push_back(reel);
    }
    const auto [pay, length] = plainLinePay(slot, line);
    outcome.lineWin += pay;
    if (pay > 0) outcome.winLines[index] = length;
    // Bonus symbols may stand anywhere on the line, with gaps between them, unlike a paying run,
    // which has to begin at the first reel.
    if (bonusReels.size() >= 3) outcome.bonusLines[index] = bonusReels;
  }
  return outcome;
}

/// The mean of a sample and its standard error.
class Mean {
 public:
  void add(double value) {
    ++_count;
    _sum += value;
    _squares += value * value;
  }
  double value() const { return _sum / _count; }
  // The variance is the mean of the squares less the square of the mean. For 1 and 3 that is 5 - 4
  // = 1, and divided by the count of 2 its root is about 0.71. At least one value must have been
  // added.
  double error() const { return std::sqrt((_squares / _count - value() * value()) / _count); }

 private:
  double _count = 0;
  double _sum = 0;
  double _squares = 0;
};

TEST_F(MachineTest, EveryMachineHasDistinctPaylinesInsideItsWindow) {
  ASSERT_EQ(config.getSlotConfigs().size(), std::size(catalogue::kMachines));
  for (const auto& [id, slot] : config.getSlotConfigs()) {
    std::set<std::vector<int>> seen;
    for (const LineConfig& line : slot.scheme->lines) {
      EXPECT_EQ(std::ssize(line.rows), slot.reels) << id;
      EXPECT_LT(std::ranges::max(line.rows), slot.rows) << id;
      EXPECT_TRUE(seen.insert(line.rows).second) << id;
    }
  }
  // Ids start at 1, so 0 and the number after the last machine are the nearest ones that must not
  // be found.
  EXPECT_EQ(config.getSlotConfig(0), nullptr);
  EXPECT_EQ(config.getSlotConfig(std::ssize(catalogue::kMachines) + 1), nullptr);
}

TEST_F(MachineTest, NamesItsPictures) {
  EXPECT_EQ(machine(1).getSymbolImage(A), "sea/01.png");
  EXPECT_EQ(machine(3).getSymbolImage(1009), "adventure/10.png");
  EXPECT_EQ(machine(1).getSymbolImage(W), "sea/wild.png");
  EXPECT_EQ(machine(2).getSymbolImage(F), "ui/fish/food_3_3.png");
  EXPECT_EQ(machine(2).getSymbolAnim(S, ".plist"), "egypt/scatter_effect.plist");
  EXPECT_EQ(machine(3).scheme->getLineImage(0), "ui/scheme/4_5/line/01.png");
  EXPECT_EQ(machine(3).scheme->getNumberImage(49), "ui/scheme/4_5/number/50.png");
}

TEST_F(MachineTest, BuildsTheRegisteredBonusGameOrNothing) {
  const engine::Ref<engine::Layer> layer = engine::make<engine::Layer>();
  config.addBonusConfig({.id = 18, .factory = [layer](const BonusConfig*) { return layer; }});
  // A factory may return null, in which case no scene is made, just as for an id under which no
  // game is registered.
  config.addBonusConfig({.id = 1, .factory = [](const BonusConfig*) { return nullptr; }});

  const engine::Ref<engine::Scene> scene = machine(21).createBonusScene();
  ASSERT_TRUE(scene);
  EXPECT_EQ(layer->parent(), scene.get());
  EXPECT_FALSE(machine(1).createBonusScene());
  EXPECT_FALSE(config.createBonusScene(99));
}

TEST_F(MachineTest, PaysRunsAndTheirWilds) {
  SlotConfig slot = machine(1);
  slot.setPayTables({{A, {{3, 5}, {4, 20}, {5, 100}}}, {B, {{3, 7}, {5, 70}}}, {W, {{3, 50}, {5, 500}}}});
  const struct {
    std::vector<int> line;
    int pay;
    int length;
  } cases[] = {
      {{A, A, A, B, B}, 5, 3},   {{A, A, A, A, A}, 100, 5}, {{W, A, W, A, A}, 100, 5}, {{W, W, W, A, A}, 150, 5},
      {{W, W, W, W, W}, 500, 5}, {{W, W, W, S, A}, 50, 3},  {{B, B, B, B, A}, 7, 4},   {{A, -A, W, B, W}, 5, 3},
      {{A, A, S, A, A}, 0, 0},   {{X, A, A, A, A}, 0, 0},   {{F, F, F, F, F}, 0, 0},   {{W, A, B, B, B}, 0, 0},
  };
  const std::vector<int> other(5, 1005);
  for (const auto& [line, pay, length] : cases) {
    SCOPED_TRACE(testing::PrintToString(line));
    // The first payline runs through the middle row, and it is the only one played.
    const SpinOutcome outcome = evaluated(slot, 1, {other, line, other});
    EXPECT_EQ(outcome.lineWin, pay);
    EXPECT_EQ(outcome.winLines, (pay > 0 ? std::map<int, int>{{0, length}} : std::map<int, int>{}));
  }
}

TEST_F(MachineTest, FindsBonusLinesScattersAndFood) {
  // The middle row has bonus symbols on reels 0, 2 and 4 and makes a bonus line, while the top row
  // has only two. Positions give the row from the bottom and then the reel, so the scatter in the
  // top left corner is {2, 0}.
  const SpinOutcome rich = evaluated(machine(1), 3, {{S, X, F, X, B}, {X, S, X, A, X}, {A, F, B, B, S}});
  EXPECT_THAT(rich.bonusLines, ElementsAre(Pair(0, ElementsAre(0, 2, 4))));
  EXPECT_EQ(rich.bonusCount, 3);
  EXPECT_EQ(rich.freeSpins, 5);
  EXPECT_THAT(rich.scatterPositions, ElementsAre(CellPosition{0, 4}, CellPosition{1, 1}, CellPosition{2, 0}));
  EXPECT_THAT(rich.fishFoodPositions, ElementsAre(CellPosition{0, 1}, CellPosition{2, 2}));

  // Without any line played nothing is won, yet fish food is still found.
  const SpinOutcome noLines = evaluated(machine(1), 0, {{A, A, A, A, A}, {X, X, X, S, S}, {F, B, B, B, B}});
  EXPECT_EQ(noLines.lineWin + noLines.bonusCount + noLines.freeSpins, 0);
  EXPECT_THAT(noLines.scatterPositions, IsEmpty());
  EXPECT_THAT(noLines.fishFoodPositions, ElementsAre(CellPosition{0, 0}));
}

TEST_F(MachineTest, AgreesWithAPlainWalkOfEveryLineUnderAnyPays) {
  // These tables probe the edges: pays for runs of one or two, negative pays, and a wild pay for a
  // count of 0, which a line without wilds must not receive.
  const std::map<int, PayTable> oddPays[] = {
      {}, {{W, {{2, 9}, {3, -4}}}, {A, {{2, 1}}}}, {{W, {{0, 3}}}, {B, {{1, 2}, {2, -5}, {4, 8}}}}};
  // Copies each machine, since its pay tables are overwritten below.
  for (auto [id, slot] : config.getSlotConfigs()) {
    for (const auto& pays : oddPays) {
      slot.setPayTables(pays);
      SpinOutcome outcome;
      for (int spin = 0; spin < 500; ++spin) {
        slot.spin(0, slot.scheme->lineCount(), outcome);
        const SpinOutcome plain = plainLines(slot, outcome.grid);
        ASSERT_EQ(std::tie(outcome.lineWin, outcome.winLines, outcome.bonusLines),
                  std::tie(plain.lineWin, plain.winLines, plain.bonusLines))
            << "machine " << id << " " << testing::PrintToString(outcome.grid);
      }
    }
  }
}

// The exact odds come from enumerating the built-in tuning. Each of its five tables of weights has a row.
TEST_F(MachineTest, MeetsTheExactOdds) {
  const struct {
    int id;
    int group;
    double lineWin;
    double freeSpins;
    double bonusLines;
  } exact[] = {
      {1, 1, 0.76984, 0.05319, 0.01801}, {2, 1, 0.77181, 0.05371, 0.01064}, {3, 1, 0.76989, 0.05712, 0.01976},
      {5, 0, 0.81006, 0.05339, 0.01052}, {6, 2, 0.68272, 0.05334, 0.01805},
  };
  for (const auto& odds : exact) {
    const SlotConfig slot = machine(odds.id);
    const int lines = slot.scheme->lineCount();
    Mean lineWin;
    Mean freeSpins;
    Mean bonusLines;
    SpinOutcome outcome;
    for (int spin = 0; spin < 3'000'000; ++spin) {
      slot.spin(odds.group, lines, outcome);
      // Dividing by the lines gives the win per line played, which makes machines with different
      // numbers of lines comparable.
      lineWin.add(static_cast<double>(outcome.lineWin) / lines);
      freeSpins.add(outcome.freeSpins);
      bonusLines.add(static_cast<double>(outcome.bonusLines.size()));
    }
    SCOPED_TRACE(odds.id);
    // The allowance shrinks as the sample grows. The fixture's fixed seed makes the result
    // repeatable, but a change to the default weights or pays needs newly computed odds.
    EXPECT_NEAR(lineWin.value(), odds.lineWin, 3.5 * lineWin.error());
    EXPECT_NEAR(freeSpins.value(), odds.freeSpins, 3.5 * freeSpins.error());
    EXPECT_NEAR(bonusLines.value(), odds.bonusLines, 3.5 * bonusLines.error());
  }
}

TEST_F(MachineTest, DrawsWhatTheLibrarysWeightedChoiceOrTheSystemWordModuloTheEntriesDraws) {
  const SlotConfig slot = machine(3);
  const std::map<int, uint32_t>& weights = slot.symbolProbs()[2];
  const std::pair<bool, std::function<int()>> draws[] = {
      {true, [&] { return tav::Random::i32RandomUniformSelect(weights)->first; }},
      {false, [&] { return std::next(weights.begin(), tav::Random::systemRandom() % weights.size())->first; }},
  };
  for (const auto& [weighted, choice] : draws) {
    SCOPED_TRACE(weighted);
    std::vector<int> drawn(100'000);
    tav::Random::seed(3);
    for (int& id : drawn) id = slot.genSymbol(2, 0, weighted, 0);
    // Both passes start from the same seed, so they agree only if genSymbol uses up exactly as
    // many random numbers per symbol as the plain choice does.
    tav::Random::seed(3);
    for (const int id : drawn) ASSERT_EQ(id, choice());
  }
}

TEST_F(MachineTest, StackedSymbolsCoverTheCellsAboveThem) {
  SlotConfig slot = machine(2);
  ASSERT_TRUE(slot.setSymbolProbs({{{A, 1}}}));
  SymbolGrid grid(40, B);
  slot.genSymbols(0, grid);
  // A covers two cells here. On three rows the third row starts another A whose upper half lies
  // above the window, which is why the grid has six rows of three cells. The old content and size
  // of the grid do not matter.
  EXPECT_THAT(grid, ElementsAre(A, A, A, -A, -A, -A, A, A, A, -A, -A, -A, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(slot.symbols().at(slot.genSymbol(0, 0, false, 1)).height, 1);
}

TEST_F(MachineTest, ASymbolBarredFromAReelGivesWayToTheNextOne) {
  SymbolsById symbols = machine(1).symbols();
  // Bit n stands for reel n, so the cleared bit 1 bars the symbol from the second reel.
  symbols[1006].reelMask = 0b11101;
  SlotConfig slot(catalogue::kMachines[0], *machine(1).scheme, symbols);
  // Refused because the second reel would have no symbol left to show.
  EXPECT_FALSE(slot.setSymbolProbs({{{1006, 1}}}));
  ASSERT_TRUE(slot.setSymbolProbs({{{S, 0}, {A, 0}, {1006, 1}}}));

  SymbolGrid grid;
  slot.genSymbols(0, grid);
  // On the barred reel the search goes on past the last entry to the first one, S, even though its
  // weight is 0.
  EXPECT_THAT(std::span(grid).first(3), ElementsAre(1006, S, 1006));
  EXPECT_EQ(slot.genSymbol(0, 1, true, 0), S);

  std::set<int> unweighted;
  // An unweighted draw gives entries of weight 0 the same chance as the others.
  for (int draw = 0; draw < 100; ++draw) unweighted.insert(slot.genSymbol(0, 0, false, 0));
  EXPECT_THAT(unweighted, ElementsAre(S, A, 1006));
}

TEST_F(MachineTest, AGroupOutsideTheWeightsCountsAsTheNearest) {
  SlotConfig slot = machine(1);
  ASSERT_TRUE(slot.setSymbolProbs({{{A, 1}}, {{B, 1}}}));
  EXPECT_EQ(slot.genSymbol(-1, 0, true, 0), A);
  EXPECT_EQ(slot.genSymbol(2, 0, true, 0), B);
}

}  // namespace
