#pragma once

#include <cstdint>
#include <iterator>
#include <map>

#include "game/data/catalogue/Symbols.h"

/// Run length (for the scatter, count) to pay: line bets, or for the scatter free spins.
using PayTable = std::map<int, int>;
/// Symbol id to weight.
using SymbolWeights = std::map<int, uint32_t>;

/// The pay under the greatest key not above `count`; 0 when there is none.
inline int lookupPay(const PayTable& table, int count) {
  const auto above = table.upper_bound(count);
  return above == table.begin() ? 0 : std::prev(above)->second;
}

/// One symbol of one machine.
struct SymbolConfig {
  int id = 0;
  SymbolKind kind = SymbolKind::kNone;
  /// Bit r: the symbol may appear on reel r.
  uint8_t reelMask = 0xFF;
  PayTable payTable;
  /// The cells it covers on its reel: its own and those above.
  int height = 1;

  /// A `maxHeight` below 1 admits every height.
  bool fits(int reel, int maxHeight) const {
    return (reelMask >> reel & 1) != 0 && (maxHeight < 1 || height <= maxHeight);
  }
};

using SymbolsById = std::map<int, SymbolConfig>;

/// The flat tables of a spin have this many places for symbols.
inline constexpr int kSymbolPlaces = 16;

/// A symbol's place in those tables: the special symbols by their ids, then the ordinary ones.
constexpr int symbolPlace(int id) {
  return id < kSymbolFirstOrdinary ? id : id - kSymbolFirstOrdinary + kSymbolFishFood + 1;
}
