#include <benchmark/benchmark.h>

#include <array>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "core/util/Random.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/DefaultTuning.h"

namespace {

constexpr int kGroup = 1;

const SlotConfig& prepareMachine(int slotId) {
  // Locks are much cheaper in a process that has never had a second thread, and the game always has.
  std::thread([] {}).join();
  tav::Random::seed(1);
  applyTuning(defaultTuning());
  return *ConfigMan::getInstance()->getSlotConfig(slotId);
}

/// One whole spin, drawn and evaluated, of the machine given.
void Spin(benchmark::State& state) {
  const SlotConfig& slot = prepareMachine(static_cast<int>(state.range(0)));
  SpinOutcome outcome;
  for ([[maybe_unused]] auto iteration : state) {
    slot.spin(kGroup, slot.scheme->lineCount(), outcome);
    benchmark::DoNotOptimize(outcome);
  }
}

/// The rest of a spin: the evaluation of its grid alone, for grids that the machine drew beforehand, one after another.
/// Each is first copied into the outcome, at the cost of a few instructions.
void Evaluate(benchmark::State& state) {
  constexpr size_t kGrids = 1024;
  const SlotConfig& slot = prepareMachine(static_cast<int>(state.range(0)));
  std::vector<SymbolGrid> grids(kGrids);
  for (SymbolGrid& grid : grids) slot.genSymbols(kGroup, grid);
  SpinOutcome outcome;
  outcome.grid = grids.front();
  size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::ranges::copy(grids[next++ % kGrids], outcome.grid.begin());
    slot.evaluate(slot.scheme->lineCount(), outcome);
    benchmark::DoNotOptimize(outcome);
  }
}

/// Machine 1's weights as running totals, and their sum.
struct RunningTotals {
  RunningTotals() {
    size_t entry = 0;
    for (const auto& [id, weight] : prepareMachine(1).symbolProbs()[kGroup]) totals.at(entry++) = sum += weight;
  }

  /// Which entry the word in [0, sum) falls to, counted without a branch.
  int entryOf(uint32_t drawn) const {
    int passed = 0;
    for (const uint32_t total : totals) passed += total <= drawn ? 1 : 0;
    return passed;
  }

  std::array<uint32_t, 11> totals{};
  uint32_t sum = 0;
};

/// The draws of Spin/1 alone, each a word from Random's locked generator and a count.
void Draws(benchmark::State& state) {
  const RunningTotals weights;
  const int64_t draws = state.range(0);
  for ([[maybe_unused]] auto iteration : state) {
    for (int64_t draw = 0; draw < draws; ++draw) {
      benchmark::DoNotOptimize(weights.entryOf(tav::Random::i32RandomUniform(weights.sum - 1)));
    }
  }
}

/// The floor under Spin/1: the same draws from the standard library's MT19937 in 32-bit words, locked for each word.
void Floor(benchmark::State& state) {
  using Mt19937 = std::mersenne_twister_engine<uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7, 0x9d2c5680,
                                               15, 0xefc60000, 18, 1812433253>;
  const RunningTotals weights;
  Mt19937 generator(1);
  std::mutex mutex;
  const int64_t draws = state.range(0);
  for ([[maybe_unused]] auto iteration : state) {
    for (int64_t draw = 0; draw < draws; ++draw) {
      uint32_t word = 0;
      {
        const std::lock_guard lock(mutex);
        word = generator();
      }
      const auto drawn = static_cast<uint32_t>(static_cast<double>(weights.sum) * (word * 0x1p-32));
      benchmark::DoNotOptimize(weights.entryOf(drawn));
    }
  }
}

BENCHMARK(Spin)->DenseRange(1, 3);
BENCHMARK(Evaluate)->Arg(1);
BENCHMARK(Draws)->Arg(15);
BENCHMARK(Floor)->Arg(15);

}  // namespace
