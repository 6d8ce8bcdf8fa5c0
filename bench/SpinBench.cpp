#include <benchmark/benchmark.h>

#include <array>
#include <thread>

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

/// The floor under Spin/1: only its draws, each a word from the locked generator and a count without a branch.
void Draws(benchmark::State& state) {
  std::array<uint32_t, 11> runningTotals{};
  uint32_t total = 0;
  size_t entry = 0;
  for (const auto& [id, weight] : prepareMachine(1).symbolProbs()[kGroup]) runningTotals.at(entry++) = total += weight;

  const int64_t draws = state.range(0);
  for ([[maybe_unused]] auto iteration : state) {
    for (int64_t draw = 0; draw < draws; ++draw) {
      const uint32_t drawn = tav::Random::i32RandomUniform(total - 1);
      int passed = 0;
      for (const uint32_t runningTotal : runningTotals) passed += runningTotal <= drawn ? 1 : 0;
      benchmark::DoNotOptimize(passed);
    }
  }
}

BENCHMARK(Spin)->DenseRange(1, 3);
BENCHMARK(Draws)->Arg(15);

}  // namespace
