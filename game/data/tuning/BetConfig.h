#pragma once

#include <cstdint>
#include <vector>

/// The bet ladder: the whole stake of a spin at each bet level, counted from 1, and the player level that it needs.
class BetConfig {
 public:
  BetConfig() = delete;

  /// `bets` ascend, and `requiredLevels` has an entry for each.
  static void setBetConfigs(const std::vector<int>& bets, const std::vector<int>& requiredLevels);

  /// The nearest bet level that is on the ladder: a saved one may come from a longer ladder.
  static int clampBetLevel(int betLevel);
  /// The bet of the clamped level; 0 while there is no ladder.
  static int getBet(int betLevel);
  /// The highest bet level that `coins` cover; 0 when they cover none.
  static int getBetLevelNoMoreThanCoin(int64_t coins);
  /// The highest bet level open at `playerLevel`; at least 1.
  static int getMaxBetLevel(int playerLevel);
  static int getMaxBetLevelNoLevelLimit();

 private:
  static inline std::vector<int> _bets;
  static inline std::vector<int> _requiredLevels;
};
