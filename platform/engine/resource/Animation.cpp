/*
 * Keeps the process's one animation cache, made on first use and never destroyed.
 */
#include "platform/engine/resource/Animation.h"

#include "platform/engine/base/Immortal.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
  static Immortal<AnimationCache> instance;
  return instance.get();
}

}  // namespace engine
