#include "game/data/machine/SymbolDraw.h"

#include <limits>

#include "core/util/Random.h"

namespace {

constexpr uint32_t kMaxTotalWeight = std::numeric_limits<uint32_t>::max();
constexpr int kAnyHeight = 0;

}  // namespace

std::optional<SymbolDraw> SymbolDraw::make(const SymbolWeights& weights, const SymbolsById& symbols, int reels) {
  SymbolDraw draw;
  draw._runningTotals.fill(kMaxTotalWeight);
  for (const auto& [id, weight] : weights) {
    if (weight > kMaxTotalWeight - draw._totalWeight) return std::nullopt;
    draw._totalWeight += weight;
    draw._ids.at(draw._entries) = id;
    draw._runningTotals[draw._entries++] = draw._totalWeight;
  }
  if (draw._totalWeight == 0) return std::nullopt;

  for (int reel = 0; reel < reels; ++reel) {
    for (int entry = 0; entry < draw._entries; ++entry) {
      const SymbolConfig* symbol = draw.firstFitting(symbols, entry, reel, kAnyHeight);
      if (!symbol) return std::nullopt;
      draw._landings[reel][entry] = {symbol->id, symbol->height};
    }
  }
  return draw;
}

// Counting instead of searching leaves no branch that depends on the random word.
inline int SymbolDraw::weightedEntry() const {
  const uint32_t drawn = tav::Random::i32RandomUniform(_totalWeight - 1);
  int entry = 0;
  for (const uint32_t runningTotal : _runningTotals) entry += runningTotal <= drawn ? 1 : 0;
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
  const int entry = weighted ? weightedEntry() : static_cast<int>(tav::Random::i32RandomUniform(_entries - 1));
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
