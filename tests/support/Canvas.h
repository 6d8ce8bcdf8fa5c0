#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Scene.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, Color color);

}  // namespace engine

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

/// An empty running scene, without the game or its Java part, whose pixels can be read.
class Canvas {
 public:
  Canvas();

  engine::Scene& scene() const { return *_scene; }
  /// Draws a frame and returns its colour at a design point.
  engine::Color at(engine::Vec2 point) const;

 private:
  engine::Ref<engine::Scene> _scene = engine::make<engine::Scene>();
};

engine::Image plainImage(int width, int height, engine::Color color);
engine::Ref<engine::SpriteFrame> frameOf(engine::Image image);

/// Matches a colour but for rounding.
testing::Matcher<engine::Color> looksLike(engine::Color expected);

}  // namespace test
