#pragma once

#include "tests/robot/Dice.h"
#include "tests/support/rig/GameRig.h"

namespace test {

/// What befalls a game besides being played: stray fingers, the back key, the background and a failing server.
class Mischief {
 public:
  Mischief(GameRig& rig, Dice& dice) : _rig(rig), _dice(dice) {}

  /// Does one such thing, whatever is on screen.
  void strike();
  /// Makes the server fail every request, in one of its ways.
  void breakServer();
  void mendServer() { setFault(server::Fault::kNone); }
  /// Taps any button in view below `within`, or on the whole screen; false when there is none.
  bool tapAnyButton(engine::Node* within = nullptr);

  int backgroundTrips() const { return _backgroundTrips; }
  int outages() const { return _outages; }

 private:
  engine::Vec2 anywhere();
  void goToBackground();
  void setFault(server::Fault fault);

  GameRig& _rig;
  Dice& _dice;
  int _backgroundTrips = 0;
  int _outages = 0;
};

}  // namespace test
