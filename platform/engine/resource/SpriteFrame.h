#pragma once

#include <string>

#include "platform/engine/resource/Texture.h"

namespace engine {

/// A named rectangle of a texture.
class SpriteFrame : public RefCounted {
 public:
  SpriteFrame(std::string name, Ref<Texture> texture, Rect pixels)
      : name(std::move(name)), texture(std::move(texture)), pixels(pixels) {}
  /// The whole texture.
  SpriteFrame(std::string name, const Ref<Texture>& texture)
      : SpriteFrame(std::move(name), texture, {{}, texture->pixelSize()}) {}

  /// The whole of a picture file, named after it.
  static Ref<SpriteFrame> fromFile(const std::string& file);

  /// In design points.
  Size size() const;

  const std::string name;
  const Ref<Texture> texture;
  /// From the texture's top left corner.
  const Rect pixels;
};

}  // namespace engine
