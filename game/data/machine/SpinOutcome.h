#pragma once

#include <map>
#include <vector>

/// The symbols of one spin: 2 x rows x reels cells, the cell of (row, reel) at reel + reels x row, row 0 at the bottom.
/// A stacked symbol has its id in its lowest cell and the negated id in those above. The upper half, above the window,
/// holds only what sticks out of it, and 0 elsewhere.
using SymbolGrid = std::vector<int>;

struct CellPosition {
  int row = 0;
  int reel = 0;

  bool operator==(const CellPosition&) const = default;
};

/// A grid and what it is worth before any bet is applied. Positions are listed row by row from the bottom.
struct SpinOutcome {
  SymbolGrid grid;
  /// The sum of the line pays, in line bets.
  int lineWin = 0;
  /// Payline to the length of its run, for each payline that paid.
  std::map<int, int> winLines;
  /// The bonus symbols of all bonus lines; one that lies on two of them counts twice.
  int bonusCount = 0;
  /// Payline to the reels of its bonus symbols, for each payline with three or more.
  std::map<int, std::vector<int>> bonusLines;
  /// The free spins won.
  int freeSpins = 0;
  /// Empty unless free spins were won.
  std::vector<CellPosition> scatterPositions;
  std::vector<CellPosition> fishFoodPositions;
};
