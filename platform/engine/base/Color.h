/*
 * Holds a colour as four bytes that start as opaque white, and tints one colour by another through
 * a channelwise product.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr uint8_t kOpaque = 255;

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = kOpaque;

  constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  /// Each channel dimmed by the other's.
  constexpr Color operator*(Color other) const {
    // The quotient rounds down: 255 leaves the other channel as it was, and 128 by 128 gives 16384
    // / 255 = 64.
    const auto dim = [](int left, int right) { return static_cast<uint8_t>(left * right / kOpaque); };
    return {dim(r, other.r), dim(g, other.g), dim(b, other.b), dim(a, other.a)};
  }
  constexpr bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
}  // namespace color

}  // namespace engine
