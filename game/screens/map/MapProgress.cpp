/*
 * Works out from unlock levels which machines are open, where the arrow stands and how many stars
 * show and are lit.
 */
#include "game/screens/map/MapProgress.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kSwitchedOff = -1;

}  // namespace

MapProgress MapProgress::of(const std::vector<int>& unlockLevels, int starCount, int level) {
  MapProgress progress;
  for (size_t i = 0; i < unlockLevels.size(); ++i) {
    const bool open = unlockLevels[i] != kSwitchedOff && unlockLevels[i] <= level;
    progress.open.push_back(open);
    // The arrow tells where the player may play on, so a locked machine never gets it.
    if (!open && i > 0 && progress.open[i - 1] && !progress.here) progress.here = i - 1;
  }

  const auto starsUpTo = [&](int goal, int most) {
    // Counts levels from the first machine's, so the list needs at least one entry. The wide type
    // keeps the subtraction from overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{goal} - unlockLevels.front(), 0, most));
  };
  const auto next = std::ranges::find_if(unlockLevels, [level](int needed) { return needed > level; });
  // With unlock levels 10, 13 and 16 and 20 stars, level 14 shows 6 stars and lights 4.
  progress.shownStars = next == unlockLevels.end() ? starCount : starsUpTo(*next, starCount);
  progress.litStars = starsUpTo(level, progress.shownStars);
  return progress;
}
