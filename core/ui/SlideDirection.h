#pragma once

#include <optional>

#include "platform/engine/base/Geometry.h"

namespace tav {

/// The side of the screen on which a layer comes and goes.
enum class SlideDirection { kLeft, kTop, kRight, kBottom, kNone };

/// Where a layer of the window's size is just out of sight; nothing for a layer that does not slide.
constexpr std::optional<engine::Vec2> offScreenPosition(SlideDirection direction, engine::Size window) {
  switch (direction) {
    case SlideDirection::kLeft: return window.at({-1, 0});
    case SlideDirection::kTop: return window.at({0, 1});
    case SlideDirection::kRight: return window.at({1, 0});
    case SlideDirection::kBottom: return window.at({0, -1});
    default: return std::nullopt;
  }
}

}  // namespace tav
