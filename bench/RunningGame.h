#pragma once

#include "game/data/player/Game.h"
#include "tests/support/rig/GameRig.h"

namespace bench {

/// The machine that the benchmarks of the running game play: its board is the largest.
constexpr int kMachine = 3;

/// The game, launched with a rich player of level 60 and a full tank. A process can launch it only once.
inline test::GameRig& runningGame() {
  static test::GameRig rig({.server = "{}"});
  if (!Game::getInstance()->serverTimeKnown) {
    rig.launchAs({.level = 60, .coins = 1'000'000'000, .edit = [](PlayerRecord& player) {
                    player.fishShowCoinCount = 30;
                    player.extraFishShowCoinCount = 10;
                    for (int species = 1; species <= 5; ++species) player.extraFish[species] = 0;
                  }});
  }
  return rig;
}

}  // namespace bench
