#include <benchmark/benchmark.h>

#include "bench/RunningGame.h"
#include "game/data/player/Game.h"
#include "game/screens/slot/reels/ReelBoard.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/app/Director.h"

namespace {

/// A whole frame of the largest board, updated and drawn, with its reels turning below a full tank.
void spinningFrame(benchmark::State& state) {
  constexpr double kSecondsForTheCoinsToSettle = 21;
  test::GameRig& rig = bench::onMachine();
  engine::Director& director = *engine::Director::getInstance();
  rig.run(kSecondsForTheCoinsToSettle);

  rig.tapPicture("spin_btn_on");
  ReelBoard* board = rig.find<ReelBoard>();
  const Reel* firstReel = rig.findAll<Reel>().front();
  const auto frame = [&] {
    // Starting afresh as the first reel brakes keeps all of them turning.
    if (firstReel->state() == Reel::SpinState::kDecelerating) board->startSpin(Game::getInstance()->result.grid, [] {});
    director.update(director.frameInterval());
    return desktop::renderFrame();
  };
  for (int warmUp = 0; warmUp < test::Rig::kFramesPerSecond; ++warmUp) state.counters["drawCalls"] = frame();
  for ([[maybe_unused]] auto iteration : state) frame();
}

BENCHMARK(spinningFrame)->Name("Frame/Spinning")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
