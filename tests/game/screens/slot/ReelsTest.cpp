/*
 * Checks how the reels turn and stop, and that they rest on the grid drawn for them. Most tests
 * call start with a chosen grid and step the game until the callback raises spinsEnded, so no
 * stake or win gets in the way. Sounds serve as evidence: spin_stop3 marks the anticipation that
 * keeps later reels turning. The last tests go through rig.spin as well, to see that pictures are
 * read once and that every machine has its symbols and effects.
 */
#include "core/android/TAVAndroidFileUtils.h"
#include "core/util/Format.h"
#include "core/util/Random.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/presentation/SymbolEffects.h"
#include "game/screens/slot/reels/BoardGeometry.h"
#include "game/screens/slot/reels/Suspense.h"
#include "platform/engine/app/Director.h"
#include "tests/support/Levels.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;
using testing::ElementsAre;

constexpr int kTall = kSymbolFirstOrdinary;
constexpr int kPlain = SlotRig::kPlainSymbol;

/// Spins the board alone, without the round that a spin of the game would start.
class Reels : public testing::Test {
 protected:
  void enter(int machine) { rig.launchAs({.level = 100, .coins = 1'000'000'000, .machine = machine}); }
  static const SlotConfig& machine() { return *SlotRig::game().curSlotConfig; }

  // Clearing the sounds first makes the counts in a test belong to this spin alone.
  void start(const SymbolGrid& grid) {
    rig.sounds().clear();
    rig.board()->startSpin(grid, [this] { ++spinsEnded; });
  }

  /// A grid of plain symbols, with `symbol` in the given cells.
  static SymbolGrid gridWith(int symbol, std::initializer_list<CellPosition> cells) {
    SymbolGrid grid(machine().rows * machine().reels, kPlain);
    grid.resize(2 * grid.size());
    for (const CellPosition cell : cells) grid[cell.reel + machine().reels * cell.row] = symbol;
    return grid;
  }

  /// The rows that pass on each reel until it rests.
  std::vector<int> countRows() {
    const std::vector<Reel*> reels = rig.findAll<Reel>();
    std::vector<int> rows(reels.size());
    while (rig.isSpinning()) {
      // Holding references keeps the old sprites alive; otherwise a new one could take the same
      // address and the change would go unnoticed.
      std::vector<engine::Ref<engine::Sprite>> before;
      for (const Reel* reel : reels) before.push_back(reel->getActiveSymbol(0).sprite);
      rig.step();
      for (size_t i = 0; i < reels.size(); ++i) rows[i] += reels[i]->getActiveSymbol(0).sprite != before[i] ? 1 : 0;
    }
    return rows;
  }

  /// Whether on every reel each symbol begins where the one below it ends.
  bool symbolsAbut() const {
    const float rowHeight = cellSize(machine()).height;
    const auto apart = [rowHeight](const engine::Ref<engine::Node>& below, const engine::Ref<engine::Node>& above) {
      const float gap = SlotRig::boundsOf(above.get()).bottom() - SlotRig::boundsOf(below.get()).top();
      return std::abs(gap) > rowHeight / 10;
    };
    return std::ranges::all_of(rig.findAll<Reel>(), [&](const Reel* reel) {
      return std::ranges::adjacent_find(reel->children(), apart) == reel->children().end();
    });
  }

  SlotRig rig;
  int spinsEnded = 0;
};

class ReelsOfMachine : public Reels, public testing::WithParamInterface<int> {};

TEST_P(ReelsOfMachine, RestOnTheDrawnGridHoweverTheSpinGoes) {
  constexpr int kSpins = 120;
  enter(GetParam());
  rig.expectShown(SlotRig::result().grid);
  SlotRig::drawOnly({kTall, kPlain, kSymbolScatter, kSymbolBonus});

  int anticipations = 0;
  for (int spin = 0; spin < kSpins && !HasFailure(); ++spin) {
    SymbolGrid grid;
    machine().genSymbols(0, grid);
    start(grid);
    // Even spins are stopped by hand, each a frame later than the one before: spin 0 at frame 0,
    // spin 118 at frame 59. Odd spins get -1, which no frame equals, and run to their end.
    const int quickStopFrame = spin % 2 == 0 ? spin / 2 : -1;
    for (int frame = 0; spinsEnded == spin; ++frame) {
      ASSERT_LT(frame, 1000);
      if (frame == quickStopFrame) rig.board()->quickStop();
      // On every third spin random frames last 0.2 seconds, so that several rows pass at once and
      // the reels must still close up.
      const bool slow = spin % 3 == 0 && tav::Random::i32RandomUniform(1) == 0;
      engine::Director::getInstance()->update(slow ? 0.2F : 1.0F / 60);
      ASSERT_TRUE(symbolsAbut()) << "spin " << spin << ", frame " << frame;
    }
    rig.expectShown(grid);
    anticipations += rig.sounds().count("spin_stop3");
  }
  EXPECT_EQ(spinsEnded, kSpins);
  // Makes sure that the draws included at least one anticipation, or that path would go untested.
  EXPECT_GT(anticipations, 0);
}

// Three rows by five; three by three and four by five, each with symbols two and three cells tall.
INSTANTIATE_TEST_SUITE_P(Layouts, ReelsOfMachine, testing::Values(1, 2, 5, 3, 6));

TEST_F(Reels, TwoScattersKeepTheLaterReelsTurningUnlessThePlayerStopsThem) {
  enter(1);
  // The second scatter is on the last reel, when no later reel is left to prolong, so these are
  // the plain row counts.
  start(gridWith(kSymbolScatter, {{0, 0}, {2, 4}}));
  EXPECT_EQ(rig.sounds().music(), "audio/spin_bg.mp3");
  EXPECT_THAT(countRows(), ElementsAre(6, 13, 21, 28, 36));
  EXPECT_EQ(rig.sounds().count("spin_stop2"), 1);
  EXPECT_EQ(rig.sounds().count("spin_stop.mp3"), 4);
  EXPECT_EQ(rig.sounds().music(), "");

  // With the scatters on reels 0 and 1 the first three reels stop as before, and the last two turn
  // 13 and 21 rows longer.
  const SymbolGrid nearMiss = gridWith(kSymbolScatter, {{0, 0}, {2, 1}});
  start(nearMiss);
  EXPECT_THAT(countRows(), ElementsAre(6, 13, 21, 28 + 13, 36 + 21));
  EXPECT_EQ(rig.sounds().count("spin_stop3"), 1);

  start(nearMiss);
  rig.board()->quickStop();
  EXPECT_THAT(countRows(), ElementsAre(4, 4, 4, 4, 4));
  EXPECT_EQ(rig.sounds().count("spin_stop3"), 0);
}

TEST_F(Reels, BonusSymbolsStartTheAnticipationOnlyAsNeighboursOnAPayline) {
  enter(3);
  const auto anticipates = [](std::initializer_list<CellPosition> cells, int reel) {
    return startsAnticipation(machine(), gridWith(kSymbolBonus, cells), reel);
  };
  // Bonus symbols on reels 0 and 1 count at reel 2, but not at reel 1 or at the last reel. The
  // remaining cases stay at reel 2 and move the symbols instead.
  EXPECT_TRUE(anticipates({{0, 0}, {1, 1}}, 2));
  EXPECT_FALSE(anticipates({{0, 0}, {1, 1}}, 1)) << "too early";
  EXPECT_FALSE(anticipates({{0, 0}, {1, 1}}, 4)) << "no reel is left";
  EXPECT_FALSE(anticipates({{0, 0}, {2, 1}}, 2)) << "no payline joins them";
  EXPECT_FALSE(anticipates({{0, 0}, {0, 2}}, 2)) << "no neighbours";
  EXPECT_FALSE(anticipates({{0, 2}, {0, 3}}, 2)) << "the second is not in view yet";
}

class CountingFiles : public tav::TAVAndroidFileUtils {
 public:
  // Static, so the counts can be read after the object has been handed to FileUtils, and raised
  // from a const method.
  static inline std::map<std::string, int> reads;

  std::optional<std::string> getDataFromFile(const std::string& filename) const override {
    ++reads[filename];
    return TAVAndroidFileUtils::getDataFromFile(filename);
  }
};

// A picture is decoded once for each time that it is read.
TEST_F(Reels, SpinsReadNoFileTwice) {
  enter(3);
  engine::FileUtils::setDelegate(std::make_unique<CountingFiles>());
  engine::FileUtils::getInstance()->setSearchPaths({"hd"});
  SlotRig::drawOnly({kTall, kPlain, kSymbolWild, kSymbolFishFood}, 1);
  for (int spin = 0; spin < 8; ++spin) {
    rig.spin();
    rig.run(5);
  }
  // Without enough files read, the check that each was read once would prove little.
  EXPECT_THAT(CountingFiles::reads, testing::SizeIs(testing::Gt(10)));
  EXPECT_THAT(CountingFiles::reads, testing::Each(testing::Pair(testing::_, 1)));
}

TEST_F(Reels, EveryMachineHasAllThatItShows) {
  rig.launchAs({.level = test::levelOpeningEveryMachine(), .coins = 1'000'000'000'000});
  for (const catalogue::Machine& each : catalogue::kMachines) {
    SCOPED_TRACE("machine " + std::string(each.name));
    LogicMan::getInstance()->returnMap();
    LogicMan::getInstance()->enterSlot(each.id);
    rig.step();
    ASSERT_TRUE(rig.board()) << "machine " << each.name << " does not open";
    rig.screenshot(tav::formatText("machine-%02d-entered", each.id));
    std::vector<int> symbols{kSymbolWild, kSymbolFishFood};
    for (int rank = 0; rank < each.layout->ordinarySymbols; ++rank) symbols.push_back(kSymbolFirstOrdinary + rank);
    SlotRig::drawOnly(symbols, 1);
    rig.spin();
    rig.run(2.3);
    rig.screenshot(tav::formatText("machine-%02d-played", each.id));
    rig.expectShown(SlotRig::result().grid);
    // These two are spun on the board alone, because in a game round they would start a bonus game
    // or free spins.
    for (const int special : {kSymbolBonus, kSymbolScatter}) {
      start(gridWith(special, {{0, 0}}));
      rig.runUntil([&] { return !rig.isSpinning(); });
      EXPECT_TRUE(animateSymbol(*rig.board(), {0, 0}, EffectOccasion::kTrigger));
    }
  }
}

}  // namespace
