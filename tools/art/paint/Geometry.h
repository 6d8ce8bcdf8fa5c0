#pragma once

#include <algorithm>
#include <cmath>

namespace art {

/// A place or an offset in design points. In a picture y grows downwards and angles run clockwise, in degrees.
struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  double length() const { return std::hypot(x, y); }
};

/// A width and a height in design points.
struct Size {
  double w = 0;
  double h = 0;
};

/// An upright box, given by its top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static Rect around(Point center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }
  static Rect around(Point center, double side) { return around(center, side, side); }
  /// The box whose bottom edge is centred on `foot`.
  static Rect standing(Point foot, double w, double h) { return {foot.x - w / 2, foot.y - h, w, h}; }

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double shortSide() const { return std::min(w, h); }
  Point center() const { return at(0.5, 0.5); }
  /// The point at fractions of the width and the height.
  Point at(double u, double v) const { return {x + u * w, y + v * h}; }
  /// The box at fractions of this one.
  Rect part(double u, double v, double width, double height) const {
    return {x + u * w, y + v * h, width * w, height * h};
  }
  Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  Rect inset(double margin) const { return inset(margin, margin); }
  Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
  /// The largest centred box with the proportions of `size`.
  Rect fit(Size size) const {
    const double scale = std::min(w / size.w, h / size.h);
    return around(center(), size.w * scale, size.h * scale);
  }
};

constexpr double radians(double degrees) { return degrees * M_PI / 180; }

/// The offset of length `distance` at `degrees` clockwise from straight up.
inline Point polar(double distance, double degrees) {
  return {distance * std::sin(radians(degrees)), -distance * std::cos(radians(degrees))};
}

/// A sine that completes one period as `phase` runs from 0 to 1.
inline double swing(double phase) { return std::sin(phase * 2 * M_PI); }

}  // namespace art
