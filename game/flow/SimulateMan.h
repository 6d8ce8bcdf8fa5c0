#pragma once

/// A developer's long run of spins, to be read off the player state in a debugger. It replaces the player with its own,
/// so nothing in the game starts it.
class SimulateMan {
 public:
  SimulateMan() = delete;

  /// Plays machines 2 and 21 with each of the three built-in probability groups.
  static void run();
};
