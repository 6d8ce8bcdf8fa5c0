#include "game/data/machine/SymbolDraw.h"

#include <bit>

#include "core/util/Random.h"

namespace {

constexpr uint64_t kWords = uint64_t{1} << 32;
constexpr int kAnyHeight = 0;

}  // namespace

std::optional<SymbolDraw> SymbolDraw::make(const SymbolWeights& weights, const SymbolsById& symbols, int reels) {
  uint64_t total = 0;
  for (const auto& [id, weight] : weights) total += weight;
  if (total == 0 || total >= kWords) return std::nullopt;

  SymbolDraw draw;
  draw._wordBounds.fill(kWords);
  uint64_t runningTotal = 0;
  for (const auto& [id, weight] : weights) {
    runningTotal += weight;
    draw._ids.at(draw._entries) = id;
    // Rounded up, so that a word picks the same entry as it does in Random's weighted choice.
    draw._wordBounds[draw._entries++] = (runningTotal * kWords + total - 1) / total;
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

// A binary search without a branch, because a branch on a random word is mispredicted half the time.
inline int SymbolDraw::weightedEntry() const {
  static_assert(std::has_single_bit(unsigned{kSymbolPlaces}));
  const uint32_t word = tav::Random::i32RandomUniform();
  int entry = 0;
  for (int step = kSymbolPlaces / 2; step > 0; step /= 2) entry += step * (_wordBounds[entry + step - 1] <= word);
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
  const int entry = weighted ? weightedEntry() : static_cast<int>(tav::Random::systemRandom() % _entries);
  const SymbolConfig* symbol = firstFitting(symbols, entry, reel, maxHeight);
  return symbol ? std::optional(symbol->id) : std::nullopt;
}

void SymbolDraw::drawGrid(int rows, int reels, SymbolGrid& grid) const {
  const int cells = 2 * rows * reels;
  grid.assign(cells, 0);
  for (int row = 0; row < rows; ++row) {
    for (int reel = 0; reel < reels; ++reel) {
      const int cell = reel + reels * row;
      if (grid[cell] != 0) continue;
      const Landing landing = _landings[reel][weightedEntry()];
      grid[cell] = landing.id;
      for (int above = 1; above < landing.height; ++above) grid[cell + reels * above] = -landing.id;
    }
  }
}
