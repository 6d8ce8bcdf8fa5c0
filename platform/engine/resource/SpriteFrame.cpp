/*
 * Makes frames that cover whole cached pictures, and turns pixel sizes into design points by
 * dividing by the director's content scale.
 */
#include "platform/engine/resource/SpriteFrame.h"

#include "platform/engine/app/Director.h"
#include "platform/engine/resource/TextureCache.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::fromFile(const std::string& file) {
  return make<SpriteFrame>(file, TextureCache::getInstance()->load(file));
}

Size SpriteFrame::size() const { return pixels.size * (1 / Director::getInstance()->contentScale()); }

}  // namespace engine
