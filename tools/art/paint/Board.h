#pragma once

#include "game/data/catalogue/Layouts.h"
#include "tools/art/paint/Geometry.h"

namespace art {

/// The reel board of the slot scene, in the game's own coordinates: its y is the board's bottom edge.
inline constexpr Rect kBoard{4, 90, 312, 203};

inline Size cellOf(const catalogue::Layout& layout) { return {kBoard.w / layout.reels, kBoard.h / layout.rows}; }

}  // namespace art
