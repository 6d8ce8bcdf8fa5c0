#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Color.h"

namespace engine {

/// Pixels in memory: rows from the top, colours premultiplied by their alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Reads and writes picture files.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  /// Decodes a PNG or JPEG file; nothing when the bytes are neither.
  virtual std::optional<Image> decode(std::string_view bytes) = 0;
  /// Writes a JPEG when `path` ends in ".jpg", otherwise a PNG, which keeps its alpha unless `toRgb` is set.
  virtual bool save(const Image& image, const std::string& path, bool toRgb) = 0;
};

}  // namespace engine
