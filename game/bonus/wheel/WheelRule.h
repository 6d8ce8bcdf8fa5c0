#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/tuning/TuningTables.h"

/// The prize wheel: two sectors for each of seven prize classes, and one that leads to the next wheel level, where
/// the prizes are larger. The class of a spin is drawn by weight before the wheel turns.
class WheelRule {
 public:
  static constexpr int kSectors = 15;
  static constexpr int kClimb = 0;
  static constexpr int kHighestClass = 7;

  /// The tables are by wheel level. They are copied, so the wheel pays what is written on it whatever the server says.
  WheelRule(std::vector<Weights> probs, std::vector<std::pair<int, int>> payout, int64_t bet);
  /// Goes on at `wheelLevel` with its sectors dealt as `classes`; false when the tables have no such level, or their
  /// weights never climb to it, or those are not the wheel's classes.
  bool resume(int wheelLevel, const std::vector<int>& classes);
  /// Whether a spin at this level can stop on `prizeClass`.
  bool canStopOn(int prizeClass) const;

  /// From 0.
  int wheelLevel() const { return _wheelLevel; }
  int classOf(int sector) const { return _classes[sector]; }
  int64_t getCoinReward(int prizeClass) const;

  /// The sector that the wheel is to stop on.
  int spin() const;
  /// Goes to the next level and deals its sectors.
  void climb();
  const std::array<int, kSectors>& classes() const { return _classes; }

 private:
  std::vector<Weights> _probs;
  std::vector<std::pair<int, int>> _payout;
  int64_t _bet;
  int _wheelLevel = 0;
  std::array<int, kSectors> _classes{kClimb, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
};
