#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

inline constexpr Size kScreen{320, 480};
inline constexpr Size kTopBar{196, 76};

/// The cream sign at the top of every bonus game, under its black title and win.
void paintTopBar(Canvas& canvas, Color trim);
/// A smoked or a frosted pane in a gold rim, which makes text readable on a landscape.
void pane(Canvas& canvas, Rect box, Color tint);

void addBackdrops(Album& album);
void addHiLo(Album& album);
void addChoose(Album& album);
void addMatchTwo(Album& album);
void addWheels(Album& album);
void addCardTable(Album& album);

}  // namespace art
