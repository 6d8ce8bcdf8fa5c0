/*
 * Builds decorations out of the canvas's fills, strokes, clips and inner shadows. Surface effects
 * lay translucent white and black over a shape, and light effects fade a colour out through its
 * alpha. The scattered ones go through `strew`, which picks places and sizes and leaves the
 * painting to a callback.
 */
#include "tools/art/paint/Effects.h"

#include "tools/art/paint/Scatter.h"

namespace art {

void bevel(Canvas& canvas, const Path& shape, const Brush& brush, double depth) {
  canvas.fill(shape, brush);
  // The downward offset leaves light along the top edge, and the upward one after it leaves dark
  // along the bottom.
  canvas.innerShadow(shape, kWhite.alpha(0.75), depth * 0.5, {0, depth});
  canvas.innerShadow(shape, kBlack.alpha(0.32), depth * 0.7, {0, -depth});
}

void gloss(Canvas& canvas, const Path& shape, double strength) {
  const Rect box = shape.bounds();
  // The curved lower edge reaches 0.5 * 42 + 0.5 * 58 = 50 in the middle. The path spans the whole
  // box, so the clip has to keep it off rounded corners.
  const Path upperHalf = Path("M0 0 H100 V42 Q50 58 0 42 Z").placed(box);
  canvas.clipped(shape, [&] {
    canvas.fill(upperHalf, vertical({kWhite.alpha(strength), kWhite.alpha(strength / 6)}));
  });
}

void glossy(Canvas& canvas, const Path& shape, Color color) {
  const double edge = std::clamp(shape.bounds().shortSide() * 0.04, 0.5, 2.0);
  // The bevel then covers the inner half of this line, leaving `edge` visible outside.
  canvas.stroke(shape, color.darker(0.6), 2 * edge);
  bevel(canvas, shape, shaded(color), edge);
  gloss(canvas, shape, 0.42);
}

void glow(Canvas& canvas, Rect box, Color color) {
  const auto at = [&](double strength) { return color.alpha(color.a * strength); };
  canvas.fill(ellipse(box), radial({color, at(0.8), at(0.42), at(0.13), at(0)}));
}

void rays(Canvas& canvas, Point center, double radius, int count, Color color, double degrees) {
  Path beams;
  const double pitch = 360.0 / count;
  for (int i = 0; i < count; ++i) {
    // Beams and gaps are equally wide: 12 beams have a pitch of 30, and the first runs from 7.5
    // degrees before `degrees` to 7.5 after.
    beams.add(sector(center, radius, degrees + (i - 0.25) * pitch, degrees + (i + 0.25) * pitch));
  }
  canvas.clipped(beams, [&] {
    canvas.fill(circle(center, radius), radial({color, color.alpha(color.a * 0.65), color.alpha(0)}));
  });
}

void sparkle(Canvas& canvas, Point center, double radius, Color color) {
  static const Path kGlint("M50 0 Q54 46 100 50 Q54 54 50 100 Q46 54 0 50 Q46 46 50 0 Z");
  glow(canvas, Rect::around(center, radius * 1.5), color.alpha(color.a * 0.6));
  canvas.fill(kGlint.placed(Rect::around(center, radius * 2)), radial({kWhite.alpha(color.a), color}));
}

void bubble(Canvas& canvas, Point center, double radius) {
  const Path skin = circle(center, radius);
  canvas.fill(skin, radial({kWhite.alpha(0.03), kWhite.alpha(0.08), kWhite.alpha(0.4)}));
  canvas.stroke(skin, kWhite.alpha(0.65), std::max(0.4, radius * 0.08));
  canvas.stroke(Path().arc(center, radius * 0.64, 290, 335), kWhite.alpha(0.9), radius * 0.2);
}

void vignette(Canvas& canvas, Color color) {
  const Rect box = canvas.bounds();
  // The oval reaches 0.72 of the canvas from its centre, so a corner lies at about 0.71 / 0.72 =
  // 0.98 of the gradient, just short of the full colour.
  canvas.fill(rectangle(box.part(-0.22, -0.22, 1.44, 1.44)),
              {Brush::Kind::Radial, {{0.5, color.alpha(0)}, {1, color}}});
}

void strew(const Strewn& strewn, const std::function<void(Point, double, int)>& draw) {
  Scatter scatter(strewn.seed);
  std::vector<Point> places;
  const auto clearance = [&](Point candidate) {
    // With no place taken yet, the candidates tie at infinity and the first is chosen.
    double nearest = HUGE_VAL;
    for (const Point& place : places) nearest = std::min(nearest, (place - candidate).length());
    return nearest;
  };
  // The roomiest of a few candidates avoids the clumps of plain chance.
  for (int i = 0; i < strewn.count; ++i) {
    const Point candidates[] = {scatter.in(strewn.area), scatter.in(strewn.area), scatter.in(strewn.area)};
    places.push_back(*std::ranges::max_element(candidates, {}, clearance));
  }
  // Lower pieces are thus painted over higher ones, and the index passed to `draw` follows this
  // order.
  std::ranges::sort(places, {}, &Point::y);
  for (int i = 0; i < strewn.count; ++i) draw(places[i], strewn.size * scatter.between(0.45, 1), i);
}

void sparkles(Canvas& canvas, const Strewn& strewn, Color color) {
  strew(strewn, [&](Point at, double radius, int) { sparkle(canvas, at, radius, color); });
}

void bubbles(Canvas& canvas, const Strewn& strewn) {
  strew(strewn, [&](Point at, double radius, int) { bubble(canvas, at, radius); });
}

void confetti(Canvas& canvas, const Strewn& strewn) {
  constexpr Color kColors[] = {kGold, kPink, kTeal, kOrange, kGreen, kWhite, kPurple};
  strew(strewn, [&](Point at, double radius, int index) {
    // Index 8 turns a piece by 536 degrees, the same as 176, and picks colour 8 % 7 = 1.
    const Path piece = rounded(Rect::around(at, radius * 2, radius), radius * 0.2).rotated(index * 67, at);
    canvas.fill(piece, shaded(kColors[index % std::size(kColors)]));
  });
}

void specks(Canvas& canvas, const Strewn& strewn, Color color) {
  strew(strewn, [&](Point at, double radius, int) { canvas.fill(circle(at, radius), color); });
}

}  // namespace art
