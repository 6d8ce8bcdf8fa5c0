#pragma once

#include "tools/art/machines/Theme.h"

namespace art {

/// Paints an ordinary symbol over the whole canvas: the better ones on tiles, a tall one as a framed scene.
void paintOrdinary(Canvas& canvas, const Theme& theme, const catalogue::Symbol& symbol);

/// Paints the wild, the scatter or the bonus at a `phase` of its dance; at 0 it is at rest.
void paintSpecial(Canvas& canvas, const Theme& theme, int symbolId, double phase);

/// The ring of light that turns over a winning special symbol.
void paintHalo(Canvas& canvas, int symbolId);

}  // namespace art
