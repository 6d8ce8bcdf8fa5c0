#pragma once

#include <cmath>

namespace engine {

/// A point or an offset. The y axis points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any numbers, so that layout arithmetic needs no casts.
  constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  float length() const { return std::hypot(x, y); }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 from, Vec2 to) { return (to - from).length(); }

/// Exact at both ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

/// A point or an offset in space. The z axis points at the viewer.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  /// Makes the length 1. A vector too short to have a direction becomes the x axis.
  void normalize() {
    const float length = std::hypot(x, y, z);
    *this = length < 1e-6F ? Vec3{1, 0, 0} : Vec3{x / length, y / length, z / length};
  }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto across, auto up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  /// The point at the given fractions of the width and height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return at({0.5, 0.5}); }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
  constexpr Vec2 center() const { return origin + size.center(); }
  /// The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

  /// The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
  }

  /// Undoes apply(). A map that flattens the plane gives a point that lies in no rectangle.
  Vec2 unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {NAN, NAN};
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
  }
};

/// The anchor points that have names.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
