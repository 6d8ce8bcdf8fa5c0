#include <benchmark/benchmark.h>

#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/Ui.h"
#include "game/screens/slot/reels/ReelBoard.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/app/Director.h"
#include "tests/support/rig/GameRig.h"

namespace {

constexpr int kMachine = 3;

void fillTank(PlayerRecord& player) {
  player.fishShowCoinCount = 30;
  player.extraFishShowCoinCount = 10;
  for (int species = 1; species <= 5; ++species) player.extraFish[species] = 0;
}

/// A process can launch the game only once.
test::GameRig& runningGame() {
  static test::GameRig rig({.server = "{}"});
  if (!Game::getInstance()->serverTimeKnown) rig.launchAs({.level = 60, .coins = 1'000'000'000, .edit = fillTank});
  return rig;
}

/// A whole frame of the largest board, updated and drawn, with its reels turning below a full tank.
void spinningFrame(benchmark::State& state) {
  constexpr double kSecondsForTheCoinsToSettle = 21;
  test::GameRig& rig = runningGame();
  engine::Director& director = *engine::Director::getInstance();
  director.view().designSize = ui::kDesignSize;
  LogicMan::getInstance()->enterSlot(kMachine);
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
