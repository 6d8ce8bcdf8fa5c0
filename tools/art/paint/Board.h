#pragma once

#include "game/data/catalogue/Layouts.h"
#include "tools/art/paint/Geometry.h"

namespace art {

/// The reel board of the slot scene, in the game's own coordinates: its y is the board's bottom edge.
inline constexpr Rect kBoard{4, 90, 312, 203};

inline Size cellOf(const catalogue::Layout& layout) { return {kBoard.w / layout.reels, kBoard.h / layout.rows}; }

/// How far the payline badges reach over the board's outer reels from the frame. A symbol keeps its words and its
/// motif clear of that strip on either side, so that it reads with the badges shown.
inline constexpr double kBadgeReach = 7;
inline constexpr double kSymbolSideRoom = kBadgeReach + 1;

}  // namespace art
