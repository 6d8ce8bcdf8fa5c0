#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tools/art/paint/Geometry.h"

namespace art {

/// An outline of straight and curved pieces, as a value that can be moved, scaled and joined.
class Path {
 public:
  struct Step {
    enum class Kind { Move, Line, Curve, Close };
    Kind kind;
    Point to;
    Point control1;
    Point control2;
  };

  Path() = default;
  /// Reads the absolute SVG commands M, L, H, V, Q, C and Z, as in "M0 0 L10 0 Q10 8 0 8 Z", and "O x y radius"
  /// for a circle.
  explicit Path(std::string_view commands);

  Path& moveTo(Point to);
  Path& lineTo(Point to);
  Path& quadTo(Point control, Point to);
  Path& curveTo(Point control1, Point control2, Point to);
  /// Joins on an arc; the angles are clockwise from straight up, and it runs either way.
  Path& arc(Point center, double radius, double fromDegrees, double toDegrees);
  Path& close();
  Path& add(const Path& other);

  Path mapped(const std::function<Point(Point)>& map) const;
  Path moved(Point by) const;
  Path scaled(double factor, Point about = {}) const;
  Path rotated(double degrees, Point about = {}) const;
  Path mirrored(double axisX) const;
  /// Takes a path drawn in a square of 100 by 100 to `box`.
  Path placed(Rect box) const;
  /// Scales evenly to the largest size that `box` holds, centred.
  Path fitted(Rect box) const;

  Rect bounds() const;
  const std::vector<Step>& steps() const { return _steps; }

 private:
  std::vector<Step> _steps;
};

Path rectangle(Rect box);
Path rounded(Rect box, double radius);
Path pill(Rect box);
Path ellipse(Rect box);
Path circle(Point center, double radius);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
/// A smooth open line through the points.
Path curve(const std::vector<Point>& points);
/// A smooth closed outline through the points.
Path blob(const std::vector<Point>& points);
/// `waist` is the radius between the tips as a fraction of `radius`; the first tip points up.
Path star(Point center, double radius, int tips = 5, double waist = 0.5);
Path sector(Point center, double radius, double fromDegrees, double toDegrees);

}  // namespace art
