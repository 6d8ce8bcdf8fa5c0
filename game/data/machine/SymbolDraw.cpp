/*
 * Turns one table of weights into flat arrays and draws symbols from them, one at a time or a
 * whole grid at once. The weights become bounds on a 32-bit word, and a table indexed by the
 * word's top byte gives the place where the search for its entry begins. What lands on each reel
 * is settled while the tables are built, so filling a grid needs no map lookup; a single draw
 * consults the symbols again, as its height limit varies.
 */
#include "game/data/machine/SymbolDraw.h"

#include <algorithm>
#include <bit>

#include "core/util/Random.h"

namespace {

constexpr uint64_t kWords = uint64_t{1} << 32;
constexpr int kBucketShift = 24;
constexpr int kAnyHeight = 0;

}  // namespace

std::optional<SymbolDraw> SymbolDraw::make(const SymbolWeights& weights, const SymbolsById& symbols, int reels) {
  uint64_t total = 0;
  for (const auto& [id, weight] : weights) total += weight;
  // A total below 2^32 keeps the scaled products below within 64 bits.
  if (total == 0 || total >= kWords) return std::nullopt;

  SymbolDraw draw;
  draw._wordBounds.fill(kWords);
  uint64_t runningTotal = 0;
  for (const auto& [id, weight] : weights) {
    runningTotal += weight;
    // `at` throws on an entry too many, before the unchecked write to the bounds.
    draw._ids.at(draw._entries) = id;
    // Rounded up, so that a word picks the same entry as it does in Random's weighted choice.
    draw._wordBounds[draw._entries++] = (runningTotal * kWords + total - 1) / total;
  }
  // With weights 1 and 2 the first bound is 1431655766: bucket 85 starts below it and gets entry
  // 0, bucket 86 starts above it and gets entry 1.
  for (uint64_t bucket = 0, entry = 0; bucket < draw._firstEntryOf.size(); ++bucket) {
    while (draw._wordBounds[entry] <= bucket << kBucketShift) ++entry;
    draw._firstEntryOf[bucket] = static_cast<uint8_t>(entry);
  }

  for (int reel = 0; reel < reels; ++reel) {
    for (int entry = 0; entry < draw._entries; ++entry) {
      const SymbolConfig* symbol = draw.firstFitting(symbols, entry, reel, kAnyHeight);
      if (!symbol) return std::nullopt;
      draw._landings[reel][entry] = {symbol->id, symbol->height};
    }
  }
  return draw;
}

// The top byte of the word leads close to its entry; only a word near a bound walks on, and seldom far.
inline int SymbolDraw::entryOf(uint32_t word) const {
  int entry = _firstEntryOf[word >> kBucketShift];
  while (_wordBounds[entry] <= word) ++entry;
  return entry;
}

const SymbolConfig* SymbolDraw::firstFitting(const SymbolsById& symbols, int entry, int reel, int maxHeight) const {
  for (int step = 0; step < _entries; ++step) {
    const SymbolConfig& symbol = symbols.at(_ids[(entry + step) % _entries]);
    if (symbol.fits(reel, maxHeight)) return &symbol;
  }
  return nullptr;
}

std::optional<int> SymbolDraw::drawSymbol(const SymbolsById& symbols, int reel, bool weighted, int maxHeight) const {
  const int entry =
      weighted ? entryOf(tav::Random::i32RandomUniform()) : static_cast<int>(tav::Random::systemRandom() % _entries);
  const SymbolConfig* symbol = firstFitting(symbols, entry, reel, maxHeight);
  return symbol ? std::optional(symbol->id) : std::nullopt;
}

void SymbolDraw::drawGrid(int rows, int reels, SymbolGrid& grid) const {
  const int cells = 2 * rows * reels;
  grid.resize(cells);
  std::fill(grid.begin(), grid.end(), 0);
  int* const window = grid.data();
  for (int cell = 0, reel = 0; cell < rows * reels; ++cell, reel = reel + 1 == reels ? 0 : reel + 1) {
    // A stacked symbol from a lower row already covers this cell, so no word is drawn for it.
    if (window[cell] != 0) continue;
    const Landing landing = _landings[reel][entryOf(tav::Random::i32RandomUniform())];
    window[cell] = landing.id;
    // With 5 reels, a symbol of height 3 in cell 2 also fills cells 7 and 12.
    for (int above = 1; above < landing.height; ++above) window[cell + reels * above] = -landing.id;
  }
}
