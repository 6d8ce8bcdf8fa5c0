/*
 * Carries a texture's content through its stages: file bytes are decoded to an image, which is
 * uploaded and replaced by the device's texture. A canvas can take the place of any of them.
 */
#include "platform/engine/resource/Texture.h"

#include <algorithm>

#include "platform/engine/backend/Backend.h"
#include "platform/engine/resource/Missing.h"

namespace engine {

Texture::Texture(Image image) : _pixelSize(image.width, image.height), _content(std::move(image)) {}

Texture::Texture(std::string name, std::string bytes, Size pixelSize)
    : _pixelSize(pixelSize), _content(File{std::move(name), std::move(bytes)}) {}

// One transparent pixel stands in for the full size until canvas() replaces it.
Texture::Texture(Size pixelSize) : _pixelSize(pixelSize), _content(Image{1, 1, {{0, 0, 0, 0}}}) {}

Image Texture::placeholder() {
  constexpr int kSide = 64;
  constexpr int kSquare = 16;
  constexpr Color kMagenta{255, 0, 255};

  Image image{kSide, kSide};
  for (int y = 0; y < kSide; ++y) {
    // Pixel 16,0 gives 1 + 0, which is odd and magenta; 16,16 gives 2 and is black.
    for (int x = 0; x < kSide; ++x) image.pixels.push_back((x / kSquare + y / kSquare) % 2 ? kMagenta : color::kBlack);
  }
  return image;
}

const DeviceTexture& Texture::onDevice(Graphics& graphics) {
  if (const auto* canvas = std::get_if<std::unique_ptr<DeviceCanvas>>(&_content)) return (*canvas)->texture();
  if (const File* file = std::get_if<File>(&_content)) _content = decode(*file);
  if (const Image* image = std::get_if<Image>(&_content)) {
    // Opacity has to be worked out before the upload, since the assignment below destroys the
    // pixels.
    _opaque = std::ranges::all_of(image->pixels, [](Color pixel) { return pixel.a == kOpaque; });
    _content = graphics.upload(*image);
  }
  return *std::get<std::unique_ptr<DeviceTexture>>(_content);
}

DeviceCanvas& Texture::canvas(Graphics& graphics) {
  if (!std::holds_alternative<std::unique_ptr<DeviceCanvas>>(_content)) {
    _content = graphics.createCanvas(static_cast<int>(_pixelSize.width), static_cast<int>(_pixelSize.height));
    _opaque = false;
  }
  return *std::get<std::unique_ptr<DeviceCanvas>>(_content);
}

Image Texture::decode(const File& file) {
  // When decoding fails, the placeholder's pixels are uploaded but pixelSize() keeps the size from
  // the header.
  if (std::optional<Image> image = backend().images->decode(file.bytes)) return std::move(*image);
  logMissing("picture", file.name);
  return placeholder();
}

}  // namespace engine
