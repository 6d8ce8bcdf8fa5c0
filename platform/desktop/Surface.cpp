/*
 * Converts between the engine's images, whose colours are premultiplied by alpha, and SDL surfaces
 * with straight alpha or none.
 */
#include "platform/desktop/Surface.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Color;
using engine::kOpaque;

constexpr Uint32 kColorFormat = SDL_PIXELFORMAT_RGBA32;

uint8_t scaled(int channel, int numerator, int denominator) {
  // Adding half the denominator rounds to nearest. Removing alpha 128 from a channel of 100 gives
  // (25500 + 64) / 128 = 199. The cap catches a channel larger than its alpha, which would not fit
  // a byte.
  return static_cast<uint8_t>(std::min<int>((channel * numerator + denominator / 2) / denominator, kOpaque));
}

Color scaled(Color pixel, int numerator, int denominator) {
  return {scaled(pixel.r, numerator, denominator), scaled(pixel.g, numerator, denominator),
          scaled(pixel.b, numerator, denominator), pixel.a};
}

Surface convert(engine::Image image, Uint32 format) {
  const int pitch = image.width * static_cast<int>(sizeof(Color));
  const Surface view(
      SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 0, pitch, kColorFormat));
  // `view` only borrows the pixels of `image`, which end with this call, so the result must be a
  // converted copy even when the format is the same.
  return Surface(view ? SDL_ConvertSurfaceFormat(view.get(), format, 0) : nullptr);
}

}  // namespace

std::optional<engine::Image> toImage(SDL_Surface& surface) {
  const Surface colors(SDL_ConvertSurfaceFormat(&surface, kColorFormat, 0));
  if (!colors) return std::nullopt;

  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const Color*>(colors->pixels);
  engine::Image image{colors->w, colors->h, {first, first + static_cast<size_t>(colors->w) * colors->h}};
  for (Color& pixel : image.pixels) {
    if (pixel.a != kOpaque) pixel = scaled(pixel, pixel.a, kOpaque);
  }
  return image;
}

Surface toSurface(const engine::Image& image) {
  engine::Image straight = image;
  for (Color& pixel : straight.pixels) {
    // Alpha 0 would divide by zero.
    if (pixel.a != 0) pixel = scaled(pixel, kOpaque, pixel.a);
  }
  return convert(std::move(straight), kColorFormat);
}

// Premultiplied colour is already blended with black, so dropping the alpha is enough: white at
// alpha 128 is stored as 128 and comes out as that grey.
Surface toOpaqueSurface(const engine::Image& image) { return convert(image, SDL_PIXELFORMAT_RGB24); }

}  // namespace desktop
