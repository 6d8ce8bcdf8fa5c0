#pragma once

#include <string>

#include "platform/engine/resource/Animation.h"

namespace tav {

/// Makes a frame animation from a sprite sheet; the caller sets its speed. A missing sheet gives null.
class AnimationMan {
 public:
  /// The frames in order of their names. The animation is cached, and so shared with every other caller.
  static engine::Ref<engine::Animation> createAnimation(const std::string& plistPath);
  /// A new animation each time, with the frames shuffled.
  static engine::Ref<engine::Animation> createRandomAnimation(const std::string& plistPath);
};

}  // namespace tav
