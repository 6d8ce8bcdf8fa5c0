#include "core/ui/AnimationMan.h"

#include <algorithm>
#include <random>

#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/SpriteFrameCache.h"

namespace tav {

using namespace engine;

namespace {

Ref<Animation> load(const std::string& plistPath) {
  if (!FileUtils::getInstance()->isFileExist(plistPath)) return nullptr;
  return make<Animation>(SpriteFrameCache::getInstance()->loadSheet(plistPath));
}

}  // namespace

Ref<Animation> AnimationMan::createAnimation(const std::string& plistPath) {
  AnimationCache& cache = *AnimationCache::getInstance();
  if (Ref<Animation> cached = cache.find(plistPath)) return cached;
  const Ref<Animation> animation = load(plistPath);
  return animation ? cache.add(plistPath, animation) : nullptr;
}

// Shuffled by a generator of its own, so that effects take no draws from those of the reels.
Ref<Animation> AnimationMan::createRandomAnimation(const std::string& plistPath) {
  static std::default_random_engine generator;
  Ref<Animation> animation = load(plistPath);
  if (animation) std::shuffle(animation->frames.begin(), animation->frames.end(), generator);
  return animation;
}

}  // namespace tav
