#pragma once

#include <vector>

#include "platform/engine/resource/Cache.h"
#include "platform/engine/resource/SpriteFrame.h"

namespace engine {

/// Frames to show one after another; act::animate plays them.
class Animation : public RefCounted {
 public:
  explicit Animation(std::vector<Ref<SpriteFrame>> frames) : frames(std::move(frames)) {}

  /// Spreads `seconds` evenly over the frames.
  void setDuration(float seconds) { delayPerFrame = seconds / static_cast<float>(frames.size()); }

  std::vector<Ref<SpriteFrame>> frames;
  float delayPerFrame = 0;
  /// Whether the sprite gets its own frame back at the end.
  bool restoresFrame = false;
};

/// Animations by name.
class AnimationCache : public Cache<Animation> {
 public:
  static AnimationCache* getInstance();
};

}  // namespace engine
