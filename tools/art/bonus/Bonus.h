#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

inline constexpr Size kScreen{320, 480};
inline constexpr Size kTopBar{196, 76};
/// The games centre the top bar this far below the top of the screen.
inline constexpr double kTopBarDepth = 25;

/// The cream sign at the top of every bonus game, under its black title and win.
void paintTopBar(Canvas& canvas, Color trim);
/// Where that sign lies on the screen.
Rect topBarSign();
/// A smoked or a frosted pane in a gold rim, which makes text readable on a landscape.
void pane(Canvas& canvas, Rect box, Color tint);

void addBackdrops(Album& album);
void addHiLo(Album& album);
void addChoose(Album& album);
void addMatchTwo(Album& album);
void addWheels(Album& album);
void addCardTable(Album& album);

}  // namespace art
