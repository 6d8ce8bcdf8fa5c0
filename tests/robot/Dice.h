#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/base/Geometry.h"

namespace test {

/// The robot's whims. They are drawn apart from the game's luck, and alike with every standard library.
class Dice {
 public:
  explicit Dice(uint32_t seed) : _engine(seed) {}

  int below(size_t limit) { return static_cast<int>(_engine() % limit); }
  bool oneIn(int times) { return below(times) == 0; }
  auto pick(const auto& choices) { return choices[below(std::size(choices))]; }
  engine::Vec2 pointIn(engine::Size size) {
    const int x = below(static_cast<size_t>(size.width));
    return {x, below(static_cast<size_t>(size.height))};
  }

 private:
  std::mt19937 _engine;
};

}  // namespace test
