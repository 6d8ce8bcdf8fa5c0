#pragma once

#include <optional>
#include <vector>

/// How far a player has come on one map.
struct MapProgress {
  /// `unlockLevels` are those of the map's machines in order, with -1 for one that is switched off.
  static MapProgress of(const std::vector<int>& unlockLevels, int starCount, int level);

  /// By machine.
  std::vector<bool> open;
  /// The open machine before the first locked one that follows an open one.
  std::optional<size_t> here;
  /// The stars run up to the next machine that a level will open; those of the levels passed are lit.
  int shownStars = 0;
  int litStars = 0;
};
