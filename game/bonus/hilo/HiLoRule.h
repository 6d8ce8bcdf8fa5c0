#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

  /// The game that a draw from these tables gave `lastWinIndex` and `openingNumber`, or none when no draw could have
  /// given them.
  static std::optional<HiLoRule> dealt(const Weights& probs, const std::vector<int>& payout, int lastWinIndex,
                                       int openingNumber);

  static int getRandomNumber();
  void guessHighLower(bool higher);
  /// Makes the guess again, with the digit that it brought; false when the guess could not have brought it.
  bool replayGuess(bool higher, int digit);

  int curNumber() const { return _curNumber; }
  /// Of the last guess; -1 before the first.
  int guessIndex() const { return _guessIndex; }
  bool gameOver() const { return _gameOver; }
  /// What a rung pays, in bets.
  int64_t multiplier(int rung) const { return _ladder[rung]; }
  /// The rung that the game is heading for.
  int lastWinIndex() const { return _lastWinIndex; }
  /// What the draw gave before the first guess.
  int plannedLastWin() const { return _plannedLastWin; }
  int openingNumber() const { return _openingNumber; }

 private:
  HiLoRule(const std::vector<int>& payout, int lastWinIndex, int openingNumber);
  void fillLadder(const std::vector<int>& payout);
  void settle(bool loses, int digit);

  std::array<int64_t, kRungs> _ladder{};
  int _lastWinIndex;
  int _curNumber;
  int _plannedLastWin = 0;
  int _openingNumber = 0;
  int _guessIndex = -1;
  bool _gameOver = false;
};
