#pragma once

#include <optional>
#include <vector>

#include "game/data/tuning/TuningTables.h"

/// The match-two game. The values go to the tiles in the order of the taps: a shuffle fixes how many taps it takes to
/// find a pair, and the weights alone fix that pair's value.
class MatchTwoRule {
 public:
  static constexpr int kNoTile = -1;
  /// How many times the deck holds each payout.
  static constexpr int kCopies = 2;

  MatchTwoRule(const Weights& probs, const std::vector<int>& payout);
  /// The game of a deck that was dealt before from these tables, or none when these could not have dealt `deck`, or
  /// it holds no pair within `tiles` taps, or a value below nothing.
  static std::optional<MatchTwoRule> dealt(const Weights& probs, const std::vector<int>& payout, std::vector<int> deck,
                                           int tiles);

  /// Deals the next value to a tile.
  int chooseObj(int tile);
  /// Deals again to a tile the value that it had; false when that is not the next, or the pair has been found.
  bool replayObj(int tile, int value);

  /// In the order of the taps.
  const std::vector<int>& deck() const { return _deck; }

  bool matched() const { return _pairSecondTile != kNoTile; }
  int pairFirstTile() const { return _pairFirstTile; }
  int pairSecondTile() const { return _pairSecondTile; }
  /// In bets.
  int winningValue() const { return _deck[_pairFirstPos]; }

 private:
  MatchTwoRule() = default;
  /// Finds the first value that comes again; false when none does.
  bool findPair();

  std::vector<int> _deck;
  size_t _pairFirstPos = 0;
  size_t _pairSecondPos = 0;
  size_t _dealtCount = 0;
  int _pairFirstTile = kNoTile;
  int _pairSecondTile = kNoTile;
};
