/*
 * Registers three pictures for each world: by day, by night, and a layer of lights with no ground
 * painted behind them. Day and night share one painting, into which the night slips its tint after
 * the props. The lights work out chart and props anew from the same world, so glows and lanterns
 * match the background as long as both go through placeProps and Chart::at.
 */
#include "tools/art/map/Map.h"
#include "tools/art/map/Props.h"
#include "tools/art/map/Terrain.h"

namespace art {
namespace {

constexpr Color kLamplight = 0xffc457;

/// The ship that stands for the touch area leading to another world, under a sign that shows which way it sails.
void paintHarbour(Canvas& canvas, Point center, Icon way) {
  // Ship and sign move to opposite sides: sailing right, the ship lies 6 left of the centre and
  // the sign 19 right of it.
  const double side = way == Icon::Right ? 1 : -1;
  glow(canvas, Rect::around(center, 84), kWhite.alpha(0.55));
  Prop ship{"⛵", center + Point{-6 * side, 22}, 42, {}, {"afloat"}};
  if (way == Icon::Right) ship.options.emplace_back("flip");
  paintProp(canvas, ship);
  iconButton(canvas, Rect::around(center + Point{19 * side, 6}, 26), kBlue, way);
}

void paintHarbours(Canvas& canvas, const catalogue::World& world) {
  if (world.previous) paintHarbour(canvas, Chart::at(*world.previous), Icon::Left);
  if (world.next) paintHarbour(canvas, Chart::at(*world.next), Icon::Right);
}

void paintLandscape(Canvas& canvas, const catalogue::World& world, bool night) {
  const Chart chart(world);
  paintTerrain(canvas, chart);
  for (const Prop& prop : placeProps(chart)) paintProp(canvas, prop);
  if (night) {
    // Multiplying can darken but not lighten, so the thin fill after it lifts the blacks towards
    // blue.
    canvas.blended(Blend::Multiply, 1, [&] { canvas.fill(vertical({0x6466c4, 0x5c7cd0})); });
    canvas.fill(Color(0x24309a).alpha(0.2));
  }
  // Painted after the tint, so that the harbours stay as bright at night as by day.
  paintHarbours(canvas, world);
  vignette(canvas, kNavy.alpha(0.22));
}

void paintLantern(Canvas& canvas, Point foot) {
  const Point flame = foot - Point{0, 10};
  glow(canvas, Rect::around(foot - Point{0, 3}, 38, 30), kLamplight.alpha(0.55));
  canvas.stroke(polyline({foot, flame}), 0x241a30, 1.2);
  glow(canvas, Rect::around(flame, 15), kLamplight);
  canvas.fill(circle(flame, 2.2), radial({kWhite, 0xffe9a0}));
}

void paintLights(Canvas& canvas, const catalogue::World& world) {
  const Chart chart(world);
  strew({canvas.bounds(), 220, 2.6, 4}, [&](Point at, double size, int number) {
    // The second test looks 16 points up, which keeps sparkles off the cliff and surf below a
    // shore.
    if (!chart.isLand(at) && !chart.isLand(at - Point{0, 16})) {
      sparkle(canvas, at, size, Color(0xd8e8ff).alpha(0.85));
    } else if (number % 2 == 0) {
      glow(canvas, Rect::around(at, size * 3), Color(0xd8ff70).alpha(0.6));
      canvas.fill(circle(at, 0.6), 0xf6ffc8);
    }
  });
  for (const catalogue::Spot machine : world.machines) {
    glow(canvas, Rect::around(Chart::at(machine), 125), kLamplight.alpha(0.9));
  }
  for (const Prop& prop : placeProps(chart)) {
    if (!prop.is("lit")) continue;
    glow(canvas, Rect::around(prop.middle(), prop.height * 1.8), kLamplight.alpha(0.65));
    canvas.faded(0.75, [&] { paintProp(canvas, prop); });
  }
  // Takes stars 2 and 3, 5 and 6, and so on; with nine stars, star 8 has no partner and is left
  // out.
  for (size_t star = 2; star + 1 < world.stars.size(); star += 3) {
    const Point from = Chart::at(world.stars[star]);
    const Point along = Chart::at(world.stars[star + 1]) - from;
    // A sideways step of length 10, turned to point up the picture: along {30, 40} gives {8, -6},
    // and the reverse {-30, -40} gives {-8, 6}, which is flipped to the same.
    const Point aside = Point{along.y, -along.x} * (10 / along.length());
    paintLantern(canvas, from + along * 0.5 + (aside.y < 0 ? aside : aside * -1));
  }
}

}  // namespace

void addLandscapes(Album& album) {
  for (const catalogue::World& world : catalogue::kWorlds) {
    const std::string folder = "ui/map/" + std::to_string(world.index);
    const Size size{world.width, catalogue::World::kHeight};
    album.picture(folder + "/bg.jpg", size, [world](Canvas& canvas) { paintLandscape(canvas, world, false); });
    album.picture(folder + "/bg_night.jpg", size, [world](Canvas& canvas) { paintLandscape(canvas, world, true); });
    album.picture(folder + "/bg_light.png", size, [world](Canvas& canvas) { paintLights(canvas, world); });
  }
}

}  // namespace art
