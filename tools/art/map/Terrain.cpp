/*
 * Paints the flat ground of a world in layers, from the sea up to the plazas under the machines.
 * Each step relies on a later one to cover its excess: the cliffs hide the inner half of the surf,
 * and the land hides the cliffs' upper part and the bridges. Ground, rivers and road are clipped
 * to the land, so the road ends at the shore and the bridge shows beyond it. Changing the order
 * would uncover what is meant to stay hidden.
 */
#include "tools/art/map/Terrain.h"

#include <map>

namespace art {
namespace {

constexpr Color kSand = 0xfbe6a6;
constexpr Color kShallows = 0x5fe6e0;
// Surf, cliff layers and cliff shadow all hang on this distance between the land's edge and the
// water. It must stay above 4.5, or the range for the streaks in paintCliffs turns round.
constexpr int kCliffHeight = 8;

void paintSea(Canvas& canvas, const Chart& chart) {
  const Color sea = chart.table["sea"].color();
  canvas.fill(diagonal({sea.darker(0.16), sea, sea.darker(0.2)}));
  const Path waterline = chart.land.moved({0, kCliffHeight});
  canvas.shadow(waterline, sea.mix(kShallows, 0.5), 16, {}, 20);
  canvas.shadow(waterline, kShallows, 5, {}, 10);

  const Path ripple("M-1 0 Q-0.5 0.4 0 -0.08 Q0.5 0.4 1 0");
  // The number grows with the width, so wide worlds look no emptier: 1000 points give 700.
  strew({canvas.bounds(), static_cast<int>(canvas.bounds().w * 0.7), 7, 3}, [&](Point at, double size, int number) {
    if (number % 5 == 0) return sparkle(canvas, at, size * 0.4, kWhite.alpha(0.7));
    canvas.stroke(ripple.scaled(size).moved(at + Point{0, 1}), sea.darker(0.3).alpha(0.25), 1);
    canvas.stroke(ripple.scaled(size).moved(at), kWhite.alpha(0.45), 0.9);
  });

  // Each stroke is narrower than the one before and leaves a band of it on both sides: 21 under
  // 18.5 leaves 1.25. A wider one painted later would wipe out the bands.
  canvas.stroke(waterline, kWhite.alpha(0.35), 21);
  canvas.stroke(waterline, kShallows, 18.5);
  canvas.stroke(waterline, kShallows.lighter(0.35), 14);
  canvas.stroke(waterline, kWhite, 10.5);
  canvas.outlined(waterline, kSand, kSand, 3.6);
}

void paintCliffs(Canvas& canvas, const Chart& chart) {
  const Color rock = 0xb9793c;
  canvas.shadow(chart.land, kBrown.alpha(0.45), 1.5, {0, kCliffHeight + 1});
  // Copies of the land, one point apart, stack up into a wall. They go from the bottom up, so that
  // each leaves one point of the copy below it in sight, and every third is darker, like a seam in
  // the rock.
  for (int depth = kCliffHeight; depth > 0; --depth) {
    canvas.fill(chart.land.moved({0, 1.0 * depth}), rock.darker(0.045 * depth + (depth % 3 == 0 ? 0.08 : 0)));
  }
  Scatter scatter(5);
  for (const Point top : trace(chart.land)) {
    if (scatter.below(3) > 0) continue;
    const Color face = scatter.below(2) == 0 ? kBrown.alpha(0.3) : kSand.alpha(0.3);
    // At most 7.5 long, so a streak ends above the water. Those on a far shore hang over the land
    // and vanish under the ground.
    canvas.stroke(polyline({top, top + Point{0, scatter.between(4, kCliffHeight - 0.5)}}), face, 1.1);
  }
}

void tuft(Canvas& canvas, Point at, Color ground, int number) {
  if (number % 4 == 0) {
    constexpr Color kPetals[] = {kWhite, 0xffe14a, 0xff9ccb};
    // Flowers have the numbers 0, 4, 8 and so on; dividing by 4 first takes them through white,
    // yellow and pink in turn.
    canvas.fill(star(at, 1.9, 5, 0.65), kPetals[number / 4 % std::size(kPetals)]);
    canvas.fill(circle(at, 0.6), kOrange);
  } else {
    canvas.stroke(Path("M-2.2 -2.2 L-1 0 M0 -3.2 V0 M2.2 -2.2 L1 0").moved(at), ground.darker(0.25).alpha(0.7), 0.7);
  }
}

void dune(Canvas& canvas, Point at, Color ground, int number) {
  if (number % 3 != 0) return canvas.fill(circle(at, 0.7), ground.darker(0.25));
  const Path slope = Path("M-14 2 Q-5 0 0 -4 Q6 1 15 2 Q2 6 -14 2 Z").moved(at);
  canvas.fill(slope, vertical({ground.darker(0.2).alpha(0.8), ground.alpha(0)}));
  // The crest is drawn again without the closing curve, so that the light line does not run along
  // the foot of the dune.
  canvas.stroke(Path("M-14 2 Q-5 0 0 -4 Q6 1 15 2").moved(at), ground.lighter(0.55), 0.8);
}

void tulips(Canvas& canvas, Point at, Color, int number) {
  constexpr Color kBlooms[] = {kRed, kGold, kPink, kWhite, kPurple};
  if (number % 3 != 0) return;
  for (int bloom = -2; bloom <= 2; ++bloom) {
    // The row climbs to the right, from {-6.8, 2.2} to {6.8, -2.2} around the point.
    const Point head = at + Point{3.4 * bloom, -1.1 * bloom};
    canvas.stroke(polyline({head, head + Point{0, 3.4}}), 0x1f7a2c, 0.9);
    canvas.fill(circle(head, 1.7), shaded(kBlooms[number / 3 % std::size(kBlooms)]));
  }
}

/// The small marks that tell what a region's ground is made of.
const std::map<std::string, void (*)(Canvas&, Point, Color, int)> kMarks{
    {"grass", tuft}, {"dunes", dune}, {"tulips", tulips}};

void paintGround(Canvas& canvas, const Chart& chart) {
  const std::vector<Table> regions = chart.table["regions"].rows();
  canvas.fill(chart.land, 0x7fcf45);
  // All the colours go down before the first mark, or a region would paint over the marks of its
  // neighbour where they overlap.
  for (const Table& region : regions) {
    canvas.shadow(ellipse(Chart::areaOf(region)), region["color"].color(), 7, {}, 6);
  }
  strew({canvas.bounds(), 150, 34, 9}, [&](Point at, double size, int number) {
    glow(canvas, Rect::around(at, size * 2.6, size * 1.5), number % 2 ? kCream.alpha(0.2) : kNavy.alpha(0.08));
  });
  for (const Table& region : regions) {
    const Rect area = Chart::areaOf(region);
    // A region's "ground" must be a key of kMarks, since at() throws on any other.
    const auto mark = kMarks.at(region["ground"].text());
    strew({area, static_cast<int>(area.w * area.h / 130), 1, 2}, [&](Point at, double, int number) {
      const Point offset = at - area.center();
      // Measured in parts of the region's width and height, the ellipse's rim lies at 0.5. In a
      // region 200 wide, a mark 95 to the side gives 0.475 and stays; one at 97 gives 0.485 and is
      // dropped.
      if (std::hypot(offset.x / area.w, offset.y / area.h) < 0.48) mark(canvas, at, region["color"].color(), number);
    });
  }
  canvas.innerShadow(chart.land, kBrown.alpha(0.28), 3, {0, -2});
  canvas.stroke(chart.land, kCream.alpha(0.55), 2.2);
}

void paintRiver(Canvas& canvas, const Path& course) {
  const Point spring = course.steps().front().to;
  const Path pond = ellipse(Rect::around(spring, 24, 13));
  // River and pond are painted together, colour by colour; finishing one first would draw a bank
  // across the mouth. The pond's outlines of 2.5, 1.2 and 0 are what each stroke of the river adds
  // on either side of its innermost 5.
  for (const auto& [color, width] : {std::pair{kSand, 10.0}, {0x1f96d8, 7.4}, {0x4fcdf0, 5.0}}) {
    canvas.stroke(course, color, width);
    canvas.outlined(pond, color, color, (width - 5) / 2);
  }
  canvas.dashed(course, kWhite.alpha(0.75), 0.8, 4, 9);
}

/// Laid along the whole trail and then covered by the land, so that it shows wherever there is water to cross.
void paintBridges(Canvas& canvas, const Path& trail) {
  canvas.stroke(trail.moved({0, 5}), kNavy.alpha(0.25), 15);
  canvas.stroke(trail.moved({0, 2}), kBrown, 15.5);
  canvas.stroke(trail, kWood.darker(0.2), 15.5);
  const std::vector<Point> points = trace(trail);
  // Starts at 1 because a plank takes its direction from the point before; a trail of fewer than
  // two points gets none.
  for (size_t i = 1; i < points.size(); ++i) {
    const Point along = points[i] - points[i - 1];
    // At right angles to the trail and 6.2 long, so a plank measures 12.4 and leaves an edge of
    // the 15.5 wide deck on both sides.
    const Point across = Point{-along.y, along.x} * (6.2 / along.length());
    canvas.stroke(polyline({points[i] - across, points[i] + across}), kWood.lighter(i % 3 ? 0.42 : 0.28), 2);
  }
}

void paintRoad(Canvas& canvas, const Path& trail) {
  canvas.stroke(trail, kBrown.alpha(0.2), 19);
  canvas.stroke(trail, 0xfff0c4, 16.5);
  canvas.stroke(trail, 0x9c5c2c, 13.5);
  // Shifted down a little, so that more of the dark stroke shows along the upper edge and the road
  // looks sunken.
  canvas.stroke(trail.moved({0, 0.6}), 0xc4834a, 11.5);
  canvas.dashed(trail, kCream.alpha(0.7), 2.2, 0.1, 6);
}

void paintPlaza(Canvas& canvas, Point machine) {
  const Path floor = ellipse(Rect::around(machine + Point{0, 22}, 80, 38));
  canvas.shadow(floor, kBlack.alpha(0.4), 2.5, {0, 4});
  canvas.outlined(floor.moved({0, 3}), 0xa8845a, kBrown.alpha(0.6), 0.6);
  canvas.outlined(floor, vertical({0xe6cfa0, 0xfff3d6}), 0xb9935e, 0.6);
  canvas.dashed(floor.scaled(0.88, floor.bounds().center()), 0xcfae78, 1, 5, 3);
}

}  // namespace

void paintTerrain(Canvas& canvas, const Chart& chart) {
  paintSea(canvas, chart);
  paintCliffs(canvas, chart);
  paintBridges(canvas, chart.trail);
  canvas.clipped(chart.land, [&] {
    paintGround(canvas, chart);
    for (const Path& river : chart.rivers) paintRiver(canvas, river);
    paintRoad(canvas, chart.trail);
  });
  for (const catalogue::Spot machine : chart.world.machines) paintPlaza(canvas, Chart::at(machine));
}

}  // namespace art
