#include "game/data/machine/Evaluator.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "game/data/Coins.h"

namespace {

constexpr int kFirstOrdinaryPlace = symbolPlace(kSymbolFirstOrdinary);
/// The top bits of a set of paylines that meet a cell name the cell's row instead, so that the sets of a reel also
/// tell in which rows a symbol lies.
constexpr int kRowShift = 60;

static_assert(std::ranges::all_of(catalogue::kLayouts, [](const catalogue::Layout* layout) {
  return layout->paylines.size() <= kRowShift && layout->rows <= 64 - kRowShift &&
         kFirstOrdinaryPlace + layout->ordinarySymbols <= kSymbolPlaces;
}));

bool joinsRuns(int place) { return place == kSymbolWild || place >= kFirstOrdinaryPlace; }

void forEachBit(std::unsigned_integral auto bits, auto&& visit) {
  for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

/// Map nodes that earlier spins on this thread have given back.
template <class Map>
std::vector<typename Map::node_type>& spareNodes() {
  thread_local std::vector<typename Map::node_type> spares;
  return spares;
}

/// Fills a map again in ascending order of its keys, in nodes that earlier spins have left, so that a win seldom
/// allocates. A reused node maps to what it mapped to before.
template <class Map>
class Refill {
 public:
  explicit Refill(Map& map) : _map(map), _spares(spareNodes<Map>()) {
    while (!_map.empty()) _spares.push_back(_map.extract(_map.begin()));
  }

  typename Map::mapped_type& append(typename Map::key_type key) {
    if (_spares.empty()) return _map.emplace_hint(_map.end(), key, typename Map::mapped_type())->second;
    typename Map::node_type node = std::move(_spares.back());
    _spares.pop_back();
    node.key() = key;
    return _map.insert(_map.end(), std::move(node))->second;
  }

 private:
  Map& _map;
  std::vector<typename Map::node_type>& _spares;
};

}  // namespace

/// The visible part of a grid, with symbols as their places.
struct Evaluator::Window {
  /// Only the cells of the window are read.
  std::array<int, kMaxCells> symbolAt;
  /// By reel and symbol, the paylines that meet the symbol on that reel, and from kRowShift on its rows there.
  std::array<BySymbol<LineSet>, catalogue::kMaxReels> linesOf{};
};

Evaluator::Evaluator(const SchemeConfig& scheme, int rows, int reels, const SymbolsById& symbols)
    : _scheme(&scheme), _rows(rows), _reels(reels), _shortestPayingRun(reels + 1) {
  for (int line = 0; line < scheme.lineCount(); ++line) {
    for (int reel = 0; reel < reels; ++reel) {
      _linesThrough[reel + reels * scheme.lines[line].rows[reel]] |= LineSet{1} << line;
    }
  }
  for (int cell = 0; cell < rows * reels; ++cell) _linesThrough[cell] |= LineSet{1} << (kRowShift + cell / reels);
  for (const auto& [id, symbol] : symbols) {
    const int place = symbolPlace(id);
    // Scatters are looked up even when there are none, but a run has at least one symbol.
    for (int count = joinsRuns(place) ? 1 : 0; count <= kMaxCells; ++count) {
      const int pay = std::max(lookupPay(symbol.payTable, count), 0);
      _pays.at(place)[count] = pay;
      if (pay > 0 && joinsRuns(place)) _shortestPayingRun = std::min(_shortestPayingRun, count);
    }
  }
}

void Evaluator::evaluate(int lineCount, SpinOutcome& outcome) const {
  const Window window = readWindow(outcome.grid);
  const LineSet played = (LineSet{1} << std::clamp(lineCount, 0, _scheme->lineCount())) - 1;

  outcome.lineWin = 0;
  Refill winLines(outcome.winLines);
  forEachBit(linesWithRun(window) & played, [&](int line) {
    if (const Run run = payLine(line, window); run.pay > 0) {
      outcome.lineWin = saturatingAdd(outcome.lineWin, run.pay);
      winLines.append(line) = run.length;
    }
  });

  outcome.bonusCount = 0;
  Refill bonusLines(outcome.bonusLines);
  forEachBit(linesWithBonus(window) & played, [&](int line) {
    std::vector<int>& bonusReels = bonusLines.append(line);
    collectBonus(line, window, bonusReels);
    outcome.bonusCount += static_cast<int>(bonusReels.size());
  });

  CellSet scatters = 0;
  CellSet fishFood = 0;
  for (int reel = 0; reel < _reels; ++reel) {
    const auto rowsOf = [&](int symbol) { return window.linesOf[reel][symbol] >> kRowShift; };
    forEachBit(rowsOf(kSymbolScatter), [&](int row) { scatters |= CellSet{1} << (reel + _reels * row); });
    forEachBit(rowsOf(kSymbolFishFood), [&](int row) { fishFood |= CellSet{1} << (reel + _reels * row); });
  }
  outcome.freeSpins = _pays[kSymbolScatter][std::popcount(scatters)];
  listCells(outcome.freeSpins > 0 ? scatters : 0, outcome.scatterPositions);
  listCells(fishFood, outcome.fishFoodPositions);
}

template <int Rows, int Reels>
void Evaluator::readCells(const int* grid, Window& window) const {
  for (int row = 0; row < Rows; ++row) {
    for (int reel = 0; reel < Reels; ++reel) {
      const int cell = reel + Reels * row;
      const int symbol = symbolPlace(std::abs(grid[cell]));
      window.symbolAt[cell] = symbol;
      window.linesOf[reel][symbol] |= _linesThrough[cell];
    }
  }
}

// Unrolled for each shape of window, since a spin reads every cell.
Evaluator::Window Evaluator::readWindow(const SymbolGrid& grid) const {
  static_assert(std::ranges::all_of(catalogue::kLayouts, [](const catalogue::Layout* layout) {
    return (layout->rows == 3 && (layout->reels == 3 || layout->reels == 5)) ||
           (layout->rows == 4 && layout->reels == 5);
  }));
  Window window;
  if (_rows == 4) {
    readCells<4, 5>(grid.data(), window);
  } else if (_reels == 3) {
    readCells<3, 3>(grid.data(), window);
  } else {
    readCells<3, 5>(grid.data(), window);
  }
  return window;
}

// A run of wilds alone is found too, as a run of any ordinary symbol.
Evaluator::LineSet Evaluator::linesWithRun(const Window& window) const {
  if (_shortestPayingRun > _reels) return 0;
  std::array<LineSet, kSymbolPlaces - kFirstOrdinaryPlace> unbroken;
  unbroken.fill(~LineSet{0});
  for (int reel = 0; reel < _shortestPayingRun; ++reel) {
    const BySymbol<LineSet>& linesOf = window.linesOf[reel];
    for (size_t rank = 0; rank < unbroken.size(); ++rank) {
      unbroken[rank] &= linesOf[kFirstOrdinaryPlace + rank] | linesOf[kSymbolWild];
    }
  }
  return std::reduce(unbroken.begin(), unbroken.end(), LineSet{0}, std::bit_or());
}

Evaluator::LineSet Evaluator::linesWithBonus(const Window& window) const {
  LineSet withOne = 0;
  LineSet withTwo = 0;
  LineSet withThree = 0;
  for (int reel = 0; reel < _reels; ++reel) {
    const LineSet onThisReel = window.linesOf[reel][kSymbolBonus];
    withThree |= withTwo & onThisReel;
    withTwo |= withOne & onThisReel;
    withOne |= onThisReel;
  }
  return withThree;
}

// A run pays for its length as its ordinary symbol, and its wilds pay again by their own count.
Evaluator::Run Evaluator::payLine(int line, const Window& window) const {
  const auto reelsWith = [&](int symbol) {
    unsigned reels = 0;
    for (int reel = 0; reel < catalogue::kMaxReels; ++reel) reels |= (window.linesOf[reel][symbol] >> line & 1) << reel;
    return reels;
  };
  const unsigned wildReels = reelsWith(kSymbolWild);
  const int namingReel = std::min(std::countr_one(wildReels), _reels - 1);
  const int runSymbol = window.symbolAt[namingReel + _reels * _scheme->lines[line].rows[namingReel]];
  const bool ordinary = runSymbol >= kFirstOrdinaryPlace;
  const int length = std::countr_one(wildReels | (ordinary ? reelsWith(runSymbol) : 0));
  const int wilds = std::popcount(wildReels & ((1U << length) - 1));

  const int64_t runPay = ordinary ? _pays[runSymbol][length] : 0;
  return {.pay = runPay + _pays[kSymbolWild][wilds], .length = length};
}

void Evaluator::collectBonus(int line, const Window& window, std::vector<int>& bonusReels) const {
  const std::vector<int>& rows = _scheme->lines[line].rows;
  bonusReels.clear();
  for (int reel = 0; reel < _reels; ++reel) {
    if (window.symbolAt[reel + _reels * rows[reel]] == kSymbolBonus) bonusReels.push_back(reel);
  }
}

void Evaluator::listCells(CellSet cells, std::vector<CellPosition>& positions) const {
  positions.clear();
  forEachBit(cells, [&](int cell) { positions.push_back({.row = cell / _reels, .reel = cell % _reels}); });
}
