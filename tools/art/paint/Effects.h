#pragma once

#include "tools/art/paint/Canvas.h"

namespace art {

/// A shape with a lit upper edge and a shaded lower one, each about `depth` wide.
void bevel(Canvas& canvas, const Path& shape, const Brush& brush, double depth = 1.2);
/// The reflection of a window on the upper half of a shape.
void gloss(Canvas& canvas, const Path& shape, double strength = 0.5);
/// Any shape as a piece of candy: outlined, shaded, bevelled and glossy.
void glossy(Canvas& canvas, const Path& shape, Color color);

/// Light that fades from the centre of `box` to its edge.
void glow(Canvas& canvas, Rect box, Color color);
/// A sunburst that fades outwards.
void rays(Canvas& canvas, Point center, double radius, int count, Color color, double degrees = 0);
/// A four-pointed glint.
void sparkle(Canvas& canvas, Point center, double radius, Color color = kWhite);
void bubble(Canvas& canvas, Point center, double radius);
/// Darkens the canvas towards its corners.
void vignette(Canvas& canvas, Color color = kShadow);

/// Things strewn over an area, the same way for the same seed; `size` is the radius of the largest.
struct Strewn {
  Rect area;
  int count = 10;
  double size = 4;
  unsigned seed = 1;
};

/// Calls `draw` with the place, the radius and the number of each thing, from the top down.
void strew(const Strewn& strewn, const std::function<void(Point, double, int)>& draw);
void sparkles(Canvas& canvas, const Strewn& strewn, Color color = kWhite);
void bubbles(Canvas& canvas, const Strewn& strewn);
void confetti(Canvas& canvas, const Strewn& strewn);
/// Plain dots: snow, sand, far stars.
void specks(Canvas& canvas, const Strewn& strewn, Color color);

}  // namespace art
