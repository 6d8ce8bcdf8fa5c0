/*
 * Judges from the known result, not from what is in view, how a stopping reel should sound and
 * whether the later reels should be drawn out. Both answers rest on the same lookup, which drops
 * the sign that marks a tall symbol's upper cells.
 */
#include "game/screens/slot/reels/Suspense.h"

#include <algorithm>
#include <cstdlib>

namespace {

int symbolAt(const SlotConfig& machine, const SymbolGrid& grid, int row, int reel) {
  return std::abs(grid[reel + machine.reels * row]);
}

int countOnReel(const SlotConfig& machine, const SymbolGrid& grid, int reel, int symbolId) {
  int count = 0;
  for (int row = 0; row < machine.rows; ++row) count += symbolAt(machine, grid, row, reel) == symbolId ? 1 : 0;
  return count;
}

}  // namespace

bool stopsOnTrigger(const SlotConfig& machine, const SymbolGrid& grid, int reel) {
  // One bit stands for each reel: a mask of 21 selects reels 0, 2 and 4.
  if ((machine.stopSoundReelMask >> reel & 1) == 0) return false;
  return countOnReel(machine, grid, reel, kSymbolBonus) > 0 || countOnReel(machine, grid, reel, kSymbolScatter) > 0;
}

bool startsAnticipation(const SlotConfig& machine, const SymbolGrid& grid, int reel) {
  // Before `anticipationReel` it is too early, and after the last reel nothing is left to wait
  // for.
  if (reel < machine.anticipationReel || reel == machine.reels - 1) return false;

  int scatters = 0;
  for (int shown = 0; shown <= reel; ++shown) scatters += countOnReel(machine, grid, shown, kSymbolScatter);
  if (scatters >= 2) return true;

  return std::ranges::any_of(machine.scheme->lines, [&](const LineConfig& line) {
    const auto isBonus = [&](int shown) { return symbolAt(machine, grid, line.rows[shown], shown) == kSymbolBonus; };
    for (int right = 1; right <= reel; ++right) {
      if (isBonus(right - 1) && isBonus(right)) return true;
    }
    return false;
  });
}
