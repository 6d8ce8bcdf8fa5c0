#pragma once

#include <algorithm>

#include "platform/engine/base/Geometry.h"

namespace engine {

/// Fits the whole design area into the window, scaled evenly and centred between borders.
struct View {
  /// The window in pixels; the host keeps it up to date.
  Size frameSize{640, 960};
  /// The area that scenes lay themselves out in, in design points.
  Size designSize{640, 960};

  float pixelsPerPoint() const {
    return std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
  }

  /// The whole pixels that show the design area, from the window's lower left corner.
  Rect viewport() const {
    const Size size(std::round(designSize.width * pixelsPerPoint()), std::round(designSize.height * pixelsPerPoint()));
    const Vec2 border = frameSize.center() - size.center();
    return {{std::floor(border.x), std::floor(border.y)}, size};
  }

  /// The design point under a pixel counted from the window's top left corner.
  Vec2 designPoint(Vec2 pixel) const {
    return (Vec2(pixel.x, frameSize.height - pixel.y) - viewport().origin) * (1 / pixelsPerPoint());
  }
};

}  // namespace engine
