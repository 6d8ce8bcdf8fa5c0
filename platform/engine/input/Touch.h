#pragma once

#include "platform/engine/base/Geometry.h"

namespace engine {

/// The finger on the screen, in design points from the window's lower left corner.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

enum class TouchMode {
  kOff,
  /// A touch that the node claims goes to nothing beneath it.
  kSwallow,
  /// Nodes beneath may claim the touch as well.
  kShare,
};

}  // namespace engine
