/*
 * Loads sprite sheets into a cache of frames and remembers which frame names each sheet gave.
 * loadSheet first tries to gather the remembered frames, then reads the file, and at last falls
 * back on a placeholder, so its result is not empty.
 */
#include "platform/engine/resource/SpriteFrameCache.h"

#include <cstdio>

#include "platform/engine/base/Immortal.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"
#include "platform/engine/resource/PropertyList.h"
#include "platform/engine/resource/TextureCache.h"

namespace engine {
namespace {

Rect parseRect(const std::string& text) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // "{{2,4},{30,40}}" gives the origin 2,4 and the size 30 by 40. Fields after the first mismatch
  // stay 0.
  std::sscanf(text.c_str(), "{{%6d,%6d},{%6d,%6d}}", &x, &y, &width, &height);
  return {{x, y}, {width, height}};
}

Ref<SpriteFrame> placeholder(std::string_view kind, const std::string& name) {
  logMissing(kind, name);
  return make<SpriteFrame>(name, make<Texture>(Texture::placeholder()));
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static Immortal<SpriteFrameCache> instance;
  return instance.get();
}

std::vector<Ref<SpriteFrame>> SpriteFrameCache::loadSheet(const std::string& file) {
  std::vector<Ref<SpriteFrame>> frames = cachedSheet(file);
  if (frames.empty()) frames = readSheet(file);
  // Stored under the sheet's own file name, the placeholder is found by cachedSheet next time, so
  // a missing sheet is not read and logged again while it stays cached.
  if (frames.empty()) frames.push_back(add(file, placeholder("sheet", file)));

  std::vector<std::string>& names = _namesBySheet[file] = {};
  for (const Ref<SpriteFrame>& frame : frames) names.push_back(frame->name);
  return frames;
}

Ref<SpriteFrame> SpriteFrameCache::frame(const std::string& name) {
  const Ref<SpriteFrame> cached = find(name);
  return cached ? cached : add(name, placeholder("frame", name));
}

std::vector<Ref<SpriteFrame>> SpriteFrameCache::cachedSheet(const std::string& file) {
  std::vector<Ref<SpriteFrame>> frames;
  for (const std::string& name : _namesBySheet[file]) {
    // One lost frame empties the whole result, which makes loadSheet read the file again.
    if (!frames.emplace_back(find(name))) return {};
  }
  return frames;
}

std::vector<Ref<SpriteFrame>> SpriteFrameCache::readSheet(const std::string& file) {
  const PropertyList sheet = PropertyList::parse(FileUtils::getInstance()->getStringFromFile(file));
  const std::string picture = siblingPath(file, sheet["metadata"]["textureFileName"].text);

  std::vector<Ref<SpriteFrame>> frames;
  for (const auto& [name, description] : sheet["frames"].entries) {
    // Loading inside the loop means that a sheet without frames does not ask for a picture.
    const Ref<Texture> texture = TextureCache::getInstance()->load(picture);
    frames.push_back(add(name, make<SpriteFrame>(name, texture, parseRect(description["frame"].text))));
  }
  return frames;
}

}  // namespace engine
