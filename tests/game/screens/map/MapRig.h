#pragma once

#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/map/MapScene.h"
#include "tests/support/rig/GameRig.h"

namespace test {

/// The game, with the moves that a player makes on a map.
class MapRig : public GameRig {
 public:
  using GameRig::GameRig;

  static Game& game() { return *Game::getInstance(); }
  MapScene* map() const { return find<MapScene>(); }

  void scrollToTheEnd() {
    for (int stroke = 0; stroke < 2; ++stroke) drag({300, 150}, {20, 150});
    run(0.2);
  }

  void tapNextHarbour() {
    scrollToTheEnd();
    const catalogue::World& world = map()->world();
    tap({world.next->x - (world.width - ui::kDesignSize.width), world.next->y});
    run(0.5);
  }

  /// Lets a new map build itself, for the player's present level.
  void visit(int world) {
    LogicMan::getInstance()->enterMap(world);
    step();
  }
};

}  // namespace test
