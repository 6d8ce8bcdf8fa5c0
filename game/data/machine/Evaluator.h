#pragma once

#include <array>
#include <cstdint>

#include "game/data/catalogue/Layouts.h"
#include "game/data/machine/SchemeConfig.h"
#include "game/data/machine/SpinOutcome.h"
#include "game/data/machine/SymbolConfig.h"

/// Works out what a grid is worth on one machine. Sets of paylines and of cells are bit masks, so all paylines are
/// tested at once and only the few that can pay are walked.
class Evaluator {
 public:
  /// `scheme` must outlive the evaluator; the pays of `symbols` are copied.
  Evaluator(const SchemeConfig& scheme, int rows, int reels, const SymbolsById& symbols);

  /// Fills `outcome` from its grid, playing the first `lineCount` paylines.
  void evaluate(int lineCount, SpinOutcome& outcome) const;

 private:
  /// Bit i: payline i.
  using LineSet = uint64_t;
  /// Bit i: the window cell at index i of the grid.
  using CellSet = uint32_t;
  template <class Value>
  using BySymbol = std::array<Value, kSymbolPlaces>;

  static constexpr int kMaxCells = catalogue::kMaxRows * catalogue::kMaxReels;

  struct Window;
  struct Run {
    int64_t pay = 0;
    int length = 0;
  };

  Window readWindow(const SymbolGrid& grid) const;
  template <int Rows, int Reels>
  void readCells(const int* grid, Window& window) const;
  LineSet linesWithRun(const Window& window) const;
  LineSet linesWithBonus(const Window& window) const;
  /// The pay of the run that starts the payline, wilds included.
  Run payLine(int line, const Window& window) const;
  /// The reels where the bonus symbol lies on the payline.
  void collectBonus(int line, const Window& window, std::vector<int>& bonusReels) const;
  void listCells(CellSet cells, std::vector<CellPosition>& positions) const;

  const SchemeConfig* _scheme;
  int _rows;
  int _reels;
  std::array<LineSet, kMaxCells> _linesThrough{};
  /// By symbol and count; never negative.
  BySymbol<std::array<int, kMaxCells + 1>> _pays{};
  /// No shorter run pays anything; above the number of reels when no run pays at all.
  int _shortestPayingRun;
};
