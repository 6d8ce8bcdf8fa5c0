#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/tuning/TuningTables.h"

/// The higher-or-lower game. How many guesses will be right is drawn beforehand, and each new digit is then drawn to
/// fit, whichever way the player guesses. Only a guess that no digit can make true ends the climb early.
class HiLoRule {
 public:
  static constexpr int kRungs = 12;
  static constexpr int getMinNumber() { return 1; }
  static constexpr int getMaxNumber() { return 9; }

  /// Entry i of either table is for i + 1 right guesses.
  HiLoRule(const Weights& probs, const std::vector<int>& payout);

  static int getRandomNumber();
  void guessHighLower(bool higher);

  int curNumber() const { return _curNumber; }
  /// Of the last guess; -1 before the first.
  int guessIndex() const { return _guessIndex; }
  bool gameOver() const { return _gameOver; }
  /// What a rung pays, in bets.
  int64_t multiplier(int rung) const { return _ladder[rung]; }
  /// The rung that the game is heading for.
  int lastWinIndex() const { return _lastWinIndex; }

 private:
  std::array<int64_t, kRungs> _ladder{};
  int _lastWinIndex;
  int _curNumber;
  int _guessIndex = -1;
  bool _gameOver = false;
};
