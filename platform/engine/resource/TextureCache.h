#pragma once

#include "platform/engine/resource/Cache.h"
#include "platform/engine/resource/Texture.h"

namespace engine {

/// Textures by file name, so that each picture is read once.
class TextureCache : public Cache<Texture> {
 public:
  static TextureCache* getInstance();

  /// Null when the file is absent or no picture.
  Ref<Texture> tryLoad(const std::string& file);
  /// A picture that cannot be had is logged and gives the placeholder.
  Ref<Texture> load(const std::string& file);
};

}  // namespace engine
