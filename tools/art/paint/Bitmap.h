#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/art/paint/Color.h"
#include "tools/art/paint/Geometry.h"

namespace art {

/// Premultiplied ARGB pixels, row by row, with the filters that work on whole pictures. Lengths are in pixels.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  /// Spreads every edge over about `radius` to each side.
  void blur(double radius);
  /// Moves every pixel towards `color` by that colour's alpha, keeping the pixel's own.
  void tint(Color color);
  /// Replaces every hue by that of `color`, keeping light and shade.
  void colorize(Color color);
  /// Restores crisp edges after enlarging by `factor`.
  void sharpen(double factor);
  /// The smallest box that holds everything visible.
  Rect inkBounds() const;

  /// Writes a JPEG or a PNG, by the extension.
  void save(const std::filesystem::path& file) const;
};

}  // namespace art
