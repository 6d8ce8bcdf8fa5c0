/*
 * Paints pieces of landscape from simple outlines, gradients and seeded chance. Most single things
 * are drawn in a square of 100 by 100 that `within` or `placed` stretches to the wanted box, while
 * palms and grass use a pose with its origin at the foot. Each piece is painted from back to
 * front, usually with its shadow or glow first, so the order of the calls is part of the picture.
 * The wide pieces take a seed and look the same whenever it and the other arguments are the same.
 */
#include "tools/art/paint/Scenery.h"

#include "tools/art/paint/Effects.h"
#include "tools/art/paint/Scatter.h"

namespace art {
namespace {

struct Puff {
  Point center;
  double radius;
};

/// Foliage as overlapping balls, each lit from the upper left.
void foliage(Canvas& canvas, std::initializer_list<Puff> puffs, Color color) {
  // All the dark rims come before the first ball, so the balls cover the inner ones and a rim is
  // left only round the whole crown.
  for (const auto& [center, radius] : puffs) canvas.fill(circle(center, radius + 1.5), color.darker(0.4));
  for (const auto& [center, radius] : puffs) {
    canvas.fill(circle(center, radius), diagonal({color.lighter(0.4), color, color.darker(0.28)}));
  }
}

// A flat, soft shadow centred on the foot. It has to be painted before the thing that stands on
// it.
void groundShadow(Canvas& canvas, Point foot, double width) {
  glow(canvas, Rect::around(foot, width * 1.3, width * 0.32), kBlack.alpha(0.35));
}

}  // namespace

void sun(Canvas& canvas, Point center, double radius, Color color) {
  rays(canvas, center, radius * 7, 14, color.lighter(0.6).alpha(0.3), 8);
  glow(canvas, Rect::around(center, radius * 6), color.alpha(0.8));
  canvas.fill(circle(center, radius), radial({kWhite, color.lighter(0.7), color.lighter(0.25)}));
}

void moon(Canvas& canvas, Point center, double radius) {
  glow(canvas, Rect::around(center, radius * 6), Color(0xcfe0ff).alpha(0.5));
  canvas.within(Rect::around(center, radius * 2), [&] {
    canvas.fill(circle({50, 50}, 50), diagonal({0xfffef0, 0xfff6cf, 0xe3d9b0}));
    // `Puff` serves here as a spot's place and radius, in the moon's own 100 by 100 square.
    for (const auto& [at, size] : {Puff{{34, 34}, 11}, Puff{{66, 58}, 14}, Puff{{38, 72}, 7}, Puff{{66, 24}, 5}}) {
      canvas.fill(circle(at, size), Color(0xc9bd94).alpha(0.45));
    }
  });
}

void starrySky(Canvas& canvas, Rect area, unsigned seed) {
  // An area of 420 by 100 gets 100 specks and, by whole division, 12 sparkles. The sparkles use
  // the next seed so that they do not repeat the specks' draws.
  const int count = static_cast<int>(area.w * area.h / 420);
  specks(canvas, {area, count, 0.75, seed}, kWhite.alpha(0.8));
  sparkles(canvas, {area, count / 8, 3.5, seed + 1}, 0xfff3c4);
}

void cloud(Canvas& canvas, Point center, double width, Color color) {
  static const Path kOutline(
      "M14 100 C-4 100 -4 58 14 56 C14 30 28 24 35 34 C40 -10 66 -10 70 36 C78 26 89 38 87 58 C104 60 104 100 86 100 "
      "Z");
  // The blue takes over the cloud's own opacity, so a translucent cloud does not get a denser
  // underside.
  const Color underside = color.mix(Color(0x8fb4e8).alpha(color.a), 0.35);
  canvas.fill(kOutline.placed(Rect::around(center, width, width * 0.4)), vertical({color, color, underside}));
}

// Lays knots that alternate between high and low, joins them with a smooth curve and closes the
// shape along the bottom. `crests` must be at least 1, since the knots divide the width.
Path rollingLand(Rect area, double relief, int crests, unsigned seed) {
  Scatter scatter(seed);
  std::vector<Point> crest;
  const int knots = 2 * crests;
  // One extra knot on each side carries the land past both edges: two crests give four intervals
  // and seven knots. Callers clip what sticks out.
  for (int i = -1; i <= knots + 1; ++i) {
    // The sum is unsigned and wraps at an even number, so -1 still counts as odd. An odd seed
    // swaps the high and low knots.
    const bool high = (i + seed) % 2 == 0;
    // A shift of at most a quarter interval keeps the knots in order from left to right. The
    // braces fix the order of the draws.
    crest.push_back({area.x + area.w * (i + scatter.between(-0.25, 0.25)) / knots,
                     area.y + relief * (high ? scatter.between(0, 0.3) : scatter.between(0.7, 1))});
  }
  return curve(crest).lineTo({crest.back().x, area.bottom()}).lineTo({crest.front().x, area.bottom()}).close();
}

void hills(Canvas& canvas, Rect area, double relief, Color color, unsigned seed) {
  const Path land = rollingLand(area, relief, std::max(1, static_cast<int>(area.w / 140)), seed);
  // Cuts off the overhang at the sides but leaves room above, where the smooth curve may rise a
  // little past the area's top.
  canvas.clipped(rectangle(area.inset(0, -relief)), [&] {
    canvas.fill(land, color.lighter(0.4));
    canvas.clipped(land, [&] {
      // The darker land, shifted right and down inside its own outline, leaves a thin light edge
      // along the crest.
      canvas.fill(land.moved({1, 1.6}), vertical({color.lighter(0.12), color.darker(0.14)}));
    });
  });
}

void mountain(Canvas& canvas, Rect box, Color color, Color cap) {
  static const Path kPeak("M0 100 L20 58 27 52 44 7 Q50 -4 56 7 L70 42 77 48 100 100 Z");
  static const Path kShade("M50 0 L55 28 47 46 59 68 53 100 H100 V0 Z");
  static const Path kCap("M0 0 H100 V36 L67 36 61 44 55 32 47 45 41 33 32 41 0 36 Z");
  canvas.within(box, [&] {
    canvas.fill(kPeak, vertical({color, color.lighter(0.22)}));
    // The cap and the shade are drawn larger than the peak and rely on this clip for their outer
    // edges. The shade comes second so that it darkens the snow as well.
    canvas.clipped(kPeak, [&] {
      canvas.fill(kCap, cap);
      canvas.fill(kShade, vertical({color.darker(0.5).alpha(0.32), color.darker(0.5).alpha(0.16)}));
    });
  });
}

void mountainRange(Canvas& canvas, Rect area, int peaks, Color color, Color cap, unsigned seed) {
  Scatter scatter(seed);
  const double pitch = area.w / peaks;
  // The odd peaks go first and lighter, as a far row; the even ones then stand in front in the
  // full colour. In an area 300 wide, five peaks have a pitch of 60 and a width of 132, so
  // neighbours overlap.
  for (const int first : {1, 0}) {
    for (int i = first; i < peaks; i += 2) {
      const Point foot{area.x + (i + scatter.between(0.3, 0.7)) * pitch, area.bottom()};
      const double height = area.h * scatter.between(0.62, 1);
      mountain(canvas, Rect::standing(foot, pitch * 2.2, height), color.lighter(first * 0.14), cap);
    }
  }
}

void water(Canvas& canvas, Rect area, Color color, unsigned seed) {
  canvas.fill(rectangle(area), vertical({color.lighter(0.35), color, color.darker(0.2)}));
  strew({area.inset(0, 2), static_cast<int>(area.w * area.h / 330), 8, seed}, [&](Point at, double size, int) {
    // Grows from about 0.5 at the top of the area to 1.5 at its bottom, so glints get longer and
    // thicker towards the viewer.
    const double nearness = 0.5 + (at.y - area.y) / area.h;
    canvas.fill(ellipse(Rect::around(at, 2 * size * nearness, nearness)), kWhite.alpha(0.4));
  });
}

void wave(Canvas& canvas, Rect area, double length, Color color) {
  Path crest;
  crest.moveTo(area.at(0, 0));
  // Adds whole scallops until the width is covered, so the last may overrun: a width of 100 at
  // length 24 takes five, or 120. `length` must be above zero for the loop to end.
  for (int i = 0; i * length < area.w; ++i) {
    const double x = area.x + i * length;
    crest.quadTo({x + length * 0.55, area.y + length * 0.36}, {x + length, area.y});
  }
  // Works on a copy, because `lineTo` changes the path itself and the foam needs the open crest.
  // The right side drops from the crest's true end, not from the area's edge.
  canvas.fill(Path(crest).lineTo({crest.bounds().right(), area.bottom()}).lineTo(area.at(0, 1)).close(), shaded(color));
  canvas.stroke(crest, kWhite.alpha(0.8), length * 0.04);
}

void pine(Canvas& canvas, Point foot, double height, Color color, bool snowy) {
  static const Path kTier("M50 0 Q68 58 100 90 Q84 102 70 92 Q50 108 30 92 Q16 102 0 90 Q32 58 50 0 Z");
  static const Path kSnow("M0 0 H100 V62 Q76 84 64 62 Q50 86 36 62 Q24 84 0 62 Z");
  groundShadow(canvas, foot, height * 0.5);
  canvas.within(Rect::standing(foot, height * 0.62, height), [&] {
    canvas.fill(rectangle({43, 78, 14, 22}), horizontal({kWood, kBrown}));
    // From the lowest tier up, so that each overlaps the one beneath.
    for (const Rect& tier : {Rect{0, 42, 100, 46}, Rect{11, 20, 78, 42}, Rect{23, 0, 54, 38}}) {
      canvas.fill(kTier.placed(tier), horizontal({color.lighter(0.25), color, color.darker(0.35)}));
      if (!snowy) continue;
      // The snow's outline is a block with a ragged lower edge; the clip gives it the shape of the
      // tier.
      canvas.clipped(kTier.placed(tier), [&] {
        canvas.fill(kSnow.placed(tier), horizontal({kWhite, kWhite, 0xb5d3f2}));
      });
    }
  });
}

void tree(Canvas& canvas, Point foot, double height, Color color) {
  groundShadow(canvas, foot, height * 0.6);
  canvas.within(Rect::standing(foot, height, height), [&] {
    canvas.fill(Path("M40 100 Q47 85 45 55 H55 Q53 85 60 100 Z"), horizontal({kWood, kBrown}));
    foliage(canvas, {{{50, 24}, 23}, {{28, 42}, 19}, {{72, 42}, 19}, {{38, 56}, 17}, {{61, 55}, 18}}, color);
  });
}

void palm(Canvas& canvas, Point foot, double height, double lean, Color color) {
  static const Path kFrond("M0 0 C10 -20 36 -20 48 6 L39 -1 37 3 30 -4 27 1 20 -5 17 0 10 -3 Z");
  groundShadow(canvas, foot, height * 0.4);
  // The origin is now the foot and 100 units are the height, so up is negative. A palm 60 high
  // with a lean of 0.15 has its crown 9 points to the side.
  canvas.posed({.at = foot, .scale = height / 100}, [&] {
    const Point crown{lean * 100, -74};
    const Path trunk = Path().moveTo({0, -2}).quadTo({lean * 10, -44}, crown);
    canvas.stroke(trunk, kWood.darker(0.25), 7);
    canvas.dashed(trunk.moved({-0.7, 0}), kWood.lighter(0.2), 4.5, 1.5, 6);
    // The steep, darker fronds come first and the flatter ones cover them. Each angle is used
    // twice, the mirrored frond with its angle negated, which makes eight fronds.
    for (const double degrees : {42, -48, 12, -18}) {
      for (const bool mirror : {false, true}) {
        const Color green = degrees > 30 || degrees < -30 ? color.darker(0.2) : color;
        canvas.posed({crown, mirror ? -degrees : degrees, degrees > 30 ? 0.7 : 0.85, mirror},
                     [&] { canvas.outlined(kFrond, shaded(green), color.darker(0.45), 0.6); });
      }
    }
    for (const double side : {-3.5, 3.5}) canvas.fill(circle(crown + Point{side, 4}, 3.8), shaded(kWood.darker(0.3)));
  });
}

void bush(Canvas& canvas, Point foot, double width, Color color) {
  groundShadow(canvas, foot, width);
  canvas.within(Rect::standing(foot, width, width), [&] {
    foliage(canvas, {{{48, 68}, 25}, {{20, 83}, 17}, {{79, 82}, 18}, {{50, 85}, 16}}, color);
  });
}

void rock(Canvas& canvas, Point foot, double width, Color color) {
  groundShadow(canvas, foot, width);
  canvas.within(Rect::standing(foot, width, width * 0.62), [&] {
    // The whole outline goes first as the middle tone; the light top and the dark right side are
    // then laid over it.
    canvas.outlined(Path("M2 96 L10 42 34 6 66 2 90 40 98 96 Q50 106 2 96 Z"), shaded(color), color.darker(0.4), 1.5);
    canvas.fill(Path("M10 42 L34 6 66 2 58 36 32 50 Z"), color.lighter(0.38));
    canvas.fill(Path("M66 2 L90 40 98 96 68 100 58 36 Z"), color.darker(0.24));
  });
}

void grass(Canvas& canvas, Point foot, double height, Color color) {
  static const Path kBlade("M-5 0 C-14 -35 6 -60 -2 -100 C16 -62 0 -35 5 0 Z");
  for (const double degrees : {-30, 28, -13, 14, 0}) {
    // Blades shorten as they lean, to 0.625 of the height at 30 degrees, and the upright one comes
    // last, in front at full height.
    canvas.posed({foot, degrees, height / 100 * (1 - std::abs(degrees) / 80), degrees > 0}, [&] {
      canvas.fill(kBlade, vertical({color.lighter(0.35), color.darker(0.25)}));
    });
  }
}

}  // namespace art
