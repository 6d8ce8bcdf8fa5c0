#pragma once

#include <gmock/gmock.h>

#include "game/data/player/Game.h"
#include "game/data/tuning/ServerConfig.h"
#include "game/screens/slot/reels/ReelBoard.h"
#include "tests/support/rig/GameRig.h"

namespace test {

/// The game at a machine whose odds a test can load, with the moves that a player makes there.
class SlotRig : public GameRig {
 public:
  static constexpr engine::Vec2 kSpinButton{206, 43};
  static constexpr engine::Vec2 kRaiseBetButton{139, 24};
  static constexpr engine::Vec2 kDoubleWinButton{286, 43};
  /// An ordinary symbol that is one cell high on every machine.
  static constexpr int kPlainSymbol = kSymbolFirstOrdinary + 1;
  static constexpr int kFreeSpinsWon = 2;

  using GameRig::GameRig;

  static Game& game() { return *Game::getInstance(); }
  static SpinResult& result() { return game().result; }

  /// From the next spin on, only these symbols are drawn, all equally often. A run of ordinary ones pays `pay` line
  /// bets, and scatters win kFreeSpinsWon.
  static void drawOnly(const std::vector<int>& symbols, int pay = 0);

  ReelBoard* board() const { return find<ReelBoard>(); }
  bool isSpinning() const;
  bool isEnabled(engine::Vec2 button) const;
  bool hasControls() const { return board() && isEnabled(kSpinButton) && isEnabled(kRaiseBetButton); }

  /// Taps the spin button and waits until the reels rest.
  void spin();
  template <class Type>
  void waitFor() {
    runUntil([this] { return find<Type>(); });
  }
  /// Waits for the controls, and expects the coin label to end on the balance.
  void finishRound();

  /// Expects the reels to show exactly the symbols of `grid`, each in its place.
  void expectShown(const SymbolGrid& grid) const;
};

}  // namespace test
