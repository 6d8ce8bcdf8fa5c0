#pragma once

#include <cstdint>
#include <random>

#include "tools/art/paint/Geometry.h"

namespace art {

/// Chance that repeats: the same seed gives the same numbers with every compiler. Draw each number in a statement
/// of its own, or inside braces, because the order in which a call's arguments are worked out is not fixed.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : _engine(seed) {}

  double between(double low, double high) { return low + (high - low) * static_cast<double>(_engine()) / 0x1p32; }
  int below(int count) { return static_cast<int>(between(0, count)); }
  Point in(Rect box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }

 private:
  std::mt19937 _engine;
};

}  // namespace art
