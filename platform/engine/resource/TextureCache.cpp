/*
 * Reads picture files into textures that are kept by file name. Only the header is examined here;
 * the undecoded bytes go into the texture.
 */
#include "platform/engine/resource/TextureCache.h"

#include "platform/engine/base/Immortal.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/ImageHeader.h"
#include "platform/engine/resource/Missing.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static Immortal<TextureCache> instance;
  return instance.get();
}

Ref<Texture> TextureCache::tryLoad(const std::string& file) {
  if (Ref<Texture> cached = find(file)) return cached;
  std::string bytes = FileUtils::getInstance()->getStringFromFile(file);
  const std::optional<Size> size = declaredImageSize(bytes);
  return size ? add(file, make<Texture>(file, std::move(bytes), *size)) : nullptr;
}

Ref<Texture> TextureCache::load(const std::string& file) {
  if (Ref<Texture> texture = tryLoad(file)) return texture;
  logMissing("picture", file);
  // Caching the placeholder under the file's name spares later calls the reading and the log line
  // while it stays cached.
  return add(file, make<Texture>(Texture::placeholder()));
}

}  // namespace engine
