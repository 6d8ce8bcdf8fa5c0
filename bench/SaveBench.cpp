#include <benchmark/benchmark.h>

#include "bench/RunningGame.h"
#include "game/flow/LogicMan.h"

namespace {

/// The stake of a spin at the highest bet of level 60 is far below this, and a spin that runs the balance down
/// would be refused.
constexpr int64_t kBalance = 1'000'000'000;

LogicMan& playing() {
  bench::onMachine();
  return *LogicMan::getInstance();
}

/// A spin as the flow settles it: the stake taken, the grid drawn and paid, what is to be shown queued.
void settledSpin(benchmark::State& state) {
  LogicMan& logic = playing();
  for ([[maybe_unused]] auto iteration : state) {
    Game::getInstance()->coins = kBalance;
    benchmark::DoNotOptimize(logic.startSpin());
  }
}
BENCHMARK(settledSpin)->Name("Spin/Settled")->Unit(benchmark::kMicrosecond);

/// The same spin and the save at the end of its frame, which writes the whole player to the disk.
void spinAndSave(benchmark::State& state) {
  LogicMan& logic = playing();
  for ([[maybe_unused]] auto iteration : state) {
    Game::getInstance()->coins = kBalance;
    benchmark::DoNotOptimize(logic.startSpin());
    logic.saveChanges();
  }
}
BENCHMARK(spinAndSave)->Name("Spin/SettledAndSaved")->Unit(benchmark::kMicrosecond);

/// What every frame costs when nothing saved has changed.
void unchanged(benchmark::State& state) {
  LogicMan& logic = playing();
  logic.saveChanges();
  for ([[maybe_unused]] auto iteration : state) logic.saveChanges();
}
BENCHMARK(unchanged)->Name("Save/Unchanged")->Unit(benchmark::kMicrosecond);

}  // namespace
