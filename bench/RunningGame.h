#pragma once

#include <stdexcept>
#include <string>

#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "platform/engine/app/Director.h"
#include "tests/support/rig/GameRig.h"

namespace bench {

/// The machine that the benchmarks of the running game play: its board is the largest.
constexpr int kMachine = 3;

/// The game, launched with a rich player of level 60 and a full tank, and what the launch left: the player and the
/// director's view. A process can launch it only once.
struct RunningGame {
  RunningGame() {
    rig.launchAs({.level = 60, .coins = 1'000'000'000, .edit = [](PlayerRecord& player) {
                    player.fishShowCoinCount = 30;
                    player.extraFishShowCoinCount = 10;
                    for (int species = 1; species <= 5; ++species) player.extraFish[species] = 0;
                  }});
    engine::Director& director = *engine::Director::getInstance();
    player = *Game::getInstance();
    view = director.view();
    contentScale = director.contentScale();
  }

  test::GameRig rig{{.server = "{}"}};
  PlayerRecord player;
  engine::View view;
  float contentScale = 1;
};

inline RunningGame& runningGame() {
  static RunningGame game;
  return game;
}

/// The running game on `machine` with its reels showing, and the player as launched: no bonus game owed or kept, no
/// free spins or card game waiting, the same level, balance and tank. Every benchmark of the running game starts here,
/// before its timing does, so that none measures what another one, or an earlier run of its own, has played.
inline test::GameRig& onMachine(int machine = kMachine) {
  RunningGame& launched = runningGame();
  test::GameRig& rig = launched.rig;
  LogicMan& logic = *LogicMan::getInstance();
  Game& game = *Game::getInstance();
  engine::Director& director = *engine::Director::getInstance();

  // Another benchmark may have drawn a scene of its own meanwhile. A level reached is told no more, since the player
  // goes back to the launch's.
  logic.returnMap();
  logic.clearDelayedEvent();
  static_cast<PlayerRecord&>(game) = launched.player;
  // Chosen afresh on entering, as at the first visit.
  game.betLevel = 0;
  director.view() = launched.view;
  director.setContentScale(launched.contentScale);
  rig.step();

  logic.enterSlot(machine);
  rig.step();
  if (game.curSlotId != machine) throw std::logic_error("machine " + std::to_string(machine) + " cannot be entered");
  // Ends the run, describing the screen, when the reels are not what it shows.
  rig.picture("spin_btn_on");
  return rig;
}

}  // namespace bench
