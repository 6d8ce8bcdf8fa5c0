#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/data/catalogue/Layouts.h"
#include "game/data/machine/SpinOutcome.h"
#include "game/data/machine/SymbolConfig.h"

/// One machine's weights for one probability group, laid out flat so that a draw is a random word and a short search.
class SymbolDraw {
 public:
  /// Nothing when the weights cannot fill the reels: their sum is 0 or beyond 32 bits, or a reel admits none of their
  /// symbols. Every id in `weights` must be one of `symbols`.
  static std::optional<SymbolDraw> make(const SymbolWeights& weights, const SymbolsById& symbols, int reels);

  /// Draws an entry, by weight or evenly, and gives the first symbol from there on, wrapping round, that fits the reel
  /// and the height; nothing when none of them does.
  std::optional<int> drawSymbol(const SymbolsById& symbols, int reel, bool weighted, int maxHeight) const;

  void drawGrid(int rows, int reels, SymbolGrid& grid) const;

 private:
  struct Landing {
    int id = 0;
    int height = 1;
  };

  int entryOf(uint32_t word) const;
  const SymbolConfig* firstFitting(const SymbolsById& symbols, int entry, int reel, int maxHeight) const;

  int _entries = 0;
  std::array<int, kSymbolPlaces> _ids{};
  /// The entries share out the 32-bit words by weight, in order; each has those below its bound that are still free.
  /// The bound of a place without an entry lies above every word.
  std::array<uint64_t, kSymbolPlaces> _wordBounds{};
  /// By the top byte of a word, the first entry that such a word may choose.
  std::array<uint8_t, 256> _firstEntryOf{};
  /// By reel and entry, the symbol that lands there once the reel masks have had their say.
  std::array<std::array<Landing, kSymbolPlaces>, catalogue::kMaxReels> _landings{};
};
