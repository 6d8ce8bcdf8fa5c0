#include "core/ui/AnimationMan.h"

#include "core/util/Random.h"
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

Ref<Animation> AnimationMan::createRandomAnimation(const std::string& plistPath) {
  Ref<Animation> animation = load(plistPath);
  if (animation) Random::shuffle(animation->frames);
  return animation;
}

}  // namespace tav
