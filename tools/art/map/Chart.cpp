/*
 * Turns a world's table and its button places into geometry: coasts, trail and rivers as paths,
 * and the same lines as dense points for measuring. The constructor does all the work, and isLand
 * and isClear then only read the points. Heights are flipped on the way in by `at`, so later steps
 * deal with picture coordinates alone.
 */
#include "tools/art/map/Chart.h"

#include "game/data/tuning/defaults/Unlocks.h"

namespace art {
namespace {

constexpr double kWayHalfWidth = 7;
/// The middle of a machine's button and the paving under it, from the machine's place.
constexpr Point kButtonAndPlaza{0, 7};
constexpr double kButtonRadius = 40;

/// A smooth outline through `corners`, broken up into coves and headlands.
Path coastThrough(const std::vector<Point>& corners, Scatter& scatter) {
  std::vector<Point> coast;
  for (const Point point : trace(blob(corners))) {
    // Distance is taken from the last point kept, after its shift of up to 3.5 each way, so the
    // coast has no crowded corners.
    if (!coast.empty() && (point - coast.back()).length() < 17) continue;
    coast.push_back(scatter.in(Rect::around(point, 7)));
  }
  // The outline closes on itself, so a last point almost on the first would leave a tiny kink.
  if ((coast.back() - coast.front()).length() < 12) coast.pop_back();
  return blob(coast);
}

Path trailOf(const catalogue::World& world) {
  std::vector<Point> stops;
  for (const defaults::TrailStop stop : defaults::trailOf(world)) {
    const bool machine = stop.kind == defaults::TrailStop::Kind::kMachine;
    stops.push_back(Chart::at((machine ? world.machines : world.stars)[static_cast<size_t>(stop.index)]));
  }
  Path trail = curve(stops);
  // A world without a previous one has no harbour; otherwise a branch joins the harbour to its
  // nearest stop.
  if (!world.previous) return trail;
  const Point harbour = Chart::at(*world.previous);
  const Point junction = std::ranges::min(stops, {}, [&](Point stop) { return (stop - harbour).length(); });
  return trail.add(curve({harbour, (harbour + junction) * 0.5, junction}));
}

bool encloses(const std::vector<Point>& outline, Point point) {
  bool inside = false;
  Point from = outline.back();
  for (const Point to : outline) {
    // Counting one end of an edge but not the other makes a corner at the point's height count
    // correctly. It also skips level edges, which would divide by zero below. An odd number of
    // crossings to the right means inside.
    const bool crosses = (from.y > point.y) != (to.y > point.y);
    if (crosses && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    from = to;
  }
  return inside;
}

}  // namespace

std::vector<Point> trace(const Path& path) {
  constexpr double kSpacing = 3;
  std::vector<Point> points;
  for (const Path::Step& step : path.steps()) {
    if (step.kind == Path::Step::Kind::Move) points.push_back(step.to);
    if (step.kind != Path::Step::Kind::Curve) continue;
    const Point from = points.back();
    // A chord of 10 is cut into 4 pieces. The loop starts at 1 because the curve's start is
    // already in the list.
    const int pieces = 1 + static_cast<int>((step.to - from).length() / kSpacing);
    for (int i = 1; i <= pieces; ++i) {
      const double t = 1.0 * i / pieces;
      const double u = 1 - t;
      points.push_back(from * (u * u * u) + step.control1 * (3 * u * u * t) + step.control2 * (3 * u * t * t) +
                       step.to * (t * t * t));
    }
  }
  return points;
}

Chart::Chart(const catalogue::World& world)
    : world(world),
      table(Table::load("map/world" + std::to_string(world.index) + ".json")),
      trail(trailOf(world)),
      _ways(trace(trail)) {
  // One Scatter serves all islands in turn, so a change to one coast also alters those after it.
  Scatter scatter(world.index);
  for (const Table& island : table["islands"].rows()) {
    const Path coast = coastThrough(line(island), scatter);
    land.add(coast);
    _shores.push_back(trace(coast));
  }
  for (const Table& river : table["rivers"].rows()) {
    rivers.push_back(curve(line(river)));
    // Rivers join the trail's points, so isClear keeps off both with one test.
    std::ranges::copy(trace(rivers.back()), std::back_inserter(_ways));
  }
}

Point Chart::at(const Table& row, int first) {
  return {row[first].number(), catalogue::World::kHeight - row[first + 1].number()};
}

std::vector<Point> Chart::line(const Table& row) {
  std::vector<Point> points;
  for (int i = 0; i < row.size(); i += 2) points.push_back(at(row, i));
  return points;
}

Rect Chart::areaOf(const Table& region) {
  const Table oval = region["oval"];
  return Rect::around(at(oval, 0), oval[2].number(), oval[3].number());
}

bool Chart::isLand(Point point) const {
  return std::ranges::any_of(_shores, [&](const auto& shore) { return encloses(shore, point); });
}

bool Chart::isClear(Point center, double radius) const {
  // A circle of radius 10 must have its centre at least 17 from these points and 50 from a
  // button's middle.
  const auto onWay = [&](Point way) { return (way - center).length() < radius + kWayHalfWidth; };
  const auto onButton = [&](catalogue::Spot spot) {
    return (at(spot) + kButtonAndPlaza - center).length() < radius + kButtonRadius;
  };
  return std::ranges::none_of(_ways, onWay) && std::ranges::none_of(world.machines, onButton);
}

}  // namespace art
