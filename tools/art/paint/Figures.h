#pragma once

#include <string>

#include "tools/art/paint/Canvas.h"

namespace art {

// Figures are the drawings of assets/art/paint/figures.json, such as "pyramid" or "chest": what the emoji font lacks,
// sharp at any size. `sticker` and `standing` take a figure's name wherever they take an emoji.
//
// A part of a figure is [colour, path, options...]: a number strokes the path that wide instead of filling it, "flat"
// leaves out the outline and "both" adds the mirror image. [figure, x, y, width, height] places another figure.

bool isFigure(const std::string& name);
Size figureSize(const std::string& name);
/// Stretches the figure over `box`.
void paintFigure(Canvas& canvas, const std::string& name, Rect box);

}  // namespace art
