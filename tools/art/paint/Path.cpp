/*
 * Builds outlines as a flat list of absolute steps and derives new outlines from them. The text
 * constructor and the shape functions all end in the same few building calls, which append to
 * `_steps`; quadratic pieces and arcs are turned into cubic curves on the way, so a step is only a
 * move, a line, a cubic or a close. Several calls read the last step as the current point and so
 * need a path that has begun. The transforms leave their path alone and return a changed copy made
 * by `mapped`.
 */
#include "tools/art/paint/Path.h"

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

using Kind = Path::Step::Kind;

// Runs a cubic through every point, with the tangent at each one parallel to the line between its
// two neighbours. A closed spline wraps its indices round; an open one repeats its end points
// instead. Needs at least one point.
Path spline(const std::vector<Point>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int index) { return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)]; };
  Path path;
  path.moveTo(at(0));
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // The factor 1/6 is a third of the tangent, which is itself half the distance between the
    // neighbours. For x values 0, 6, 12, 18 the middle piece gets its controls at 8 and 10, evenly
    // spaced.
    path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6), at(i + 1));
  }
  return path;
}

Point along(Point from, const Path::Step& step, double t) {
  const double s = 1 - t;
  return from * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) + step.to * (t * t * t);
}

}  // namespace

Path::Path(std::string_view commands) {
  std::string text(commands);
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  const auto malformed = [&] { return std::invalid_argument("malformed path: " + text); };
  // Skips spaces and throws when no number follows, so a command that lacks arguments is never
  // half applied.
  const auto number = [&] {
    double value = 0;
    if (!(in >> value)) throw malformed();
    return value;
  };
  const auto point = [&] { return Point{number(), number()}; };

  char command = 0;
  for (char next = 0; in >> next;) {
    // A letter sets the command. Anything else is the first character of a number, which goes back
    // into the stream, and the previous command runs again: "L20 58 27 52" draws two lines.
    if (std::isalpha(static_cast<unsigned char>(next))) {
      command = next;
    } else {
      in.unget();
    }
    // The first command must be one that starts a figure by itself, because H, V and Q read the
    // last step.
    if (_steps.empty() && command != 'M' && command != 'O') throw malformed();
    if (command == 'M') {
      moveTo(point());
      // Further pairs after an M are lines, as in SVG.
      command = 'L';
    } else if (command == 'L') {
      lineTo(point());
    } else if (command == 'H') {
      lineTo({number(), _steps.back().to.y});
    } else if (command == 'V') {
      lineTo({_steps.back().to.x, number()});
    } else if (command == 'Q') {
      // Braces fix the order of reading from left to right; as arguments of one call the points
      // could be read in any order.
      const Point points[] = {point(), point()};
      quadTo(points[0], points[1]);
    } else if (command == 'C') {
      const Point points[] = {point(), point(), point()};
      curveTo(points[0], points[1], points[2]);
    } else if (command == 'O') {
      const Point center = point();
      add(circle(center, number()));
    } else if (command == 'Z') {
      close();
      // With no command left, a number straight after Z is malformed.
      command = 0;
    } else {
      throw malformed();
    }
  }
}

Path& Path::moveTo(Point to) {
  _steps.push_back({Kind::Move, to});
  return *this;
}

Path& Path::lineTo(Point to) {
  // On an empty path or after a close this becomes a move, so shapes can be built from lines and
  // arcs without a first moveTo.
  const bool starts = _steps.empty() || _steps.back().kind == Kind::Close;
  _steps.push_back({starts ? Kind::Move : Kind::Line, to});
  return *this;
}

Path& Path::quadTo(Point control, Point to) {
  const Point from = _steps.back().to;
  // Raises the quadratic to an equal cubic: from 0 by control 3 to 6, the two controls become 2
  // and 4.
  return curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
  _steps.push_back({Kind::Curve, to, control1, control2});
  return *this;
}

Path& Path::arc(Point center, double radius, double fromDegrees, double toDegrees) {
  // No piece spans more than 90 degrees, which keeps the cubic close to a true arc. At least one
  // piece avoids a division by zero when both angles are equal.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
  const double sweep = (toDegrees - fromDegrees) / pieces;
  // For a quarter circle this is about 0.552 of the radius. A backward sweep makes it negative,
  // which turns both control points round to the other side.
  const double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
  lineTo(center + polar(radius, fromDegrees));
  for (int i = 0; i < pieces; ++i) {
    const double start = fromDegrees + i * sweep;
    const Point end = center + polar(radius, start + sweep);
    curveTo(_steps.back().to + polar(handle, start + 90), end + polar(handle, start + sweep - 90), end);
  }
  return *this;
}

Path& Path::close() {
  // Repeats the last point, so that a close adds nothing to `bounds()`.
  _steps.push_back({Kind::Close, _steps.back().to});
  return *this;
}

Path& Path::add(const Path& other) {
  _steps.insert(_steps.end(), other._steps.begin(), other._steps.end());
  return *this;
}

Path Path::mapped(const std::function<Point(Point)>& map) const {
  Path result = *this;
  // Every step maps its control points too, though only curves use them. For moves, turns and
  // scalings this gives exactly the transformed curve.
  for (Step& step : result._steps) step = {step.kind, map(step.to), map(step.control1), map(step.control2)};
  return result;
}

Path Path::moved(Point by) const {
  return mapped([&](Point p) { return p + by; });
}

Path Path::scaled(double factor, Point about) const {
  return mapped([&](Point p) { return about + (p - about) * factor; });
}

Path Path::rotated(double degrees, Point about) const {
  // Angles count clockwise from straight up, so at 0 degrees these axes point right and down. At
  // 90 degrees they point down and left, which is a clockwise turn.
  const Point xAxis = polar(1, degrees + 90);
  const Point yAxis = polar(1, degrees + 180);
  return mapped([&](Point p) { return about + xAxis * (p.x - about.x) + yAxis * (p.y - about.y); });
}

Path Path::mirrored(double axisX) const {
  return mapped([&](Point p) { return Point{2 * axisX - p.x, p.y}; });
}

Path Path::placed(Rect box) const {
  return mapped([&](Point p) { return box.at(p.x / 100, p.y / 100); });
}

Path Path::fitted(Rect box) const {
  const Rect from = bounds();
  // Once the centres coincide, scaling about the box's centre keeps them together. A path without
  // width gives an infinite first ratio, so the height alone decides.
  return moved(box.center() - from.center()).scaled(std::min(box.w / from.w, box.h / from.h), box.center());
}

Rect Path::bounds() const {
  if (_steps.empty()) return {};
  constexpr int kSamples = 8;
  Point last = _steps.front().to;
  Point low = last;
  Point high = last;
  const auto include = [&](Point p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  };
  for (const Step& step : _steps) {
    if (step.kind == Kind::Curve) {
      // Seven points inside each curve stand in for its exact extremes, so the box can be slightly
      // too small for a strongly bent curve. The curve's ends are included as the steps' own
      // points.
      for (int i = 1; i < kSamples; ++i) include(along(last, step, static_cast<double>(i) / kSamples));
    }
    include(last = step.to);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path rectangle(Rect box) { return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}); }

Path rounded(Rect box, double radius) {
  // Half the short side is the most that fits. The inner max keeps the clamp's limits in order for
  // a box of negative size.
  radius = std::clamp(radius, 0.0, std::max(0.0, box.shortSide() / 2));
  const Rect centers = box.inset(radius);
  // The corners run clockwise from the top right, and the line that each arc starts with draws the
  // side before it.
  return Path()
      .arc(centers.at(1, 0), radius, 0, 90)
      .arc(centers.at(1, 1), radius, 90, 180)
      .arc(centers.at(0, 1), radius, 180, 270)
      .arc(centers.at(0, 0), radius, 270, 360)
      .close();
}

Path pill(Rect box) { return rounded(box, box.shortSide() / 2); }
Path ellipse(Rect box) { return circle({50, 50}, 50).placed(box); }
Path circle(Point center, double radius) { return Path().arc(center, radius, 0, 360).close(); }

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (const Point& point : points) path.lineTo(point);
  return path;
}

Path polygon(const std::vector<Point>& points) { return polyline(points).close(); }
Path curve(const std::vector<Point>& points) { return spline(points, false); }
Path blob(const std::vector<Point>& points) { return spline(points, true).close(); }

Path star(Point center, double radius, int tips, double waist) {
  Path path;
  // Even corners are tips and odd ones lie at the waist. Five tips give ten corners, 36 degrees
  // apart.
  for (int i = 0; i < 2 * tips; ++i) path.lineTo(center + polar(i % 2 ? radius * waist : radius, 180.0 * i / tips));
  return path.close();
}

Path sector(Point center, double radius, double fromDegrees, double toDegrees) {
  return Path().moveTo(center).arc(center, radius, fromDegrees, toDegrees).close();
}

}  // namespace art
