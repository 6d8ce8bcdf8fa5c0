/*
 * Renders a "7" as text and uses its alpha as a mask, then repaints every pixel in layers: rim
 * over nothing, face over rim, red over face.
 */
#include "platform/desktop/Icon.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Color;

constexpr int kSide = 128;
constexpr float kRimRadius = 62;
constexpr float kFaceRadius = 53;
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kLightGold{255, 236, 140};
constexpr Color kDarkGold{214, 140, 20};
constexpr Color kRed{200, 16, 36};

// Clamping the share lets callers pass plain distances: anything from 1 up gives `to`, anything
// below 0 gives `from`.
Color mix(Color from, Color to, float share) {
  const auto channel = [t = std::clamp(share, 0.0F, 1.0F)](float first, float second) {
    return static_cast<uint8_t>(std::lround(std::lerp(first, second, t)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

engine::Image paintIcon(engine::TextRasterizer& text) {
  constexpr engine::Size kSize(kSide, kSide);
  engine::Image icon =
      text.render({"7", "Helvetica-Bold", 100, kSize, engine::HAlign::kCenter, engine::VAlign::kCenter}, kSize, 1);

  for (int y = 0; y < kSide; ++y) {
    const float depth = static_cast<float>(y) / kSide;
    for (int x = 0; x < kSide; ++x) {
      Color& pixel = icon.pixels[y * kSide + x];
      const float radius = distance({x + 0.5, y + 0.5}, kSize.center());
      // The share is the distance inside the edge in pixels, so the edge fades over one pixel:
      // radius 61.5 gives 0.5. Fading from all zeros scales colour and alpha together, which
      // leaves the pixel premultiplied.
      const Color rim = mix(kClear, mix(kDarkGold, kLightGold, depth / 2), kRimRadius - radius);
      const Color coin = mix(rim, mix(kLightGold, kDarkGold, depth), kFaceRadius - radius);
      pixel = mix(coin, kRed, static_cast<float>(pixel.a) / engine::kOpaque);
    }
  }
  return icon;
}

}  // namespace desktop
