#pragma once

#include <initializer_list>
#include <vector>

namespace art {

/// A colour with straight alpha; a number such as 0xffc928 converts to an opaque one.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 0;

  constexpr Color() = default;
  constexpr Color(int rgb) : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(1) {}
  static Color fromHsv(double hueDegrees, double saturation, double value);

  constexpr Color alpha(double opacity) const {
    Color result = *this;
    result.a = opacity;
    return result;
  }
  Color mix(Color other, double amount) const;
  Color lighter(double amount) const;
  /// Deepens as it darkens, so that shades stay rich instead of turning grey.
  Color darker(double amount) const;
};

inline constexpr Color kClear;
inline constexpr Color kWhite = 0xffffff;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kGold = 0xffc928;
inline constexpr Color kOrange = 0xff8a1c;
inline constexpr Color kRed = 0xe8352e;
inline constexpr Color kPink = 0xff5fa8;
inline constexpr Color kPurple = 0x9138e0;
inline constexpr Color kBlue = 0x2385f0;
inline constexpr Color kTeal = 0x14bdc4;
inline constexpr Color kGreen = 0x3dbb2a;
inline constexpr Color kNavy = 0x12275e;
inline constexpr Color kCream = 0xfff3d2;
inline constexpr Color kWood = 0xa8642a;
inline constexpr Color kBrown = 0x4a1f08;
inline constexpr Color kShadow = kBlack.alpha(0.4);

/// What a shape is painted with: one colour, or a gradient that is stretched over the shape's bounds.
struct Brush {
  enum class Kind { Vertical, Horizontal, Diagonal, Radial };
  struct Stop {
    double at;
    Color color;
  };

  Kind kind = Kind::Vertical;
  std::vector<Stop> stops;

  Brush(Color color) : stops{{0, color}} {}
  Brush(int rgb) : Brush(Color(rgb)) {}
  Brush(Kind kind, std::vector<Stop> stops) : kind(kind), stops(std::move(stops)) {}
};

/// Gradients through evenly spaced colours: from the top, the left, the top left and the centre.
Brush vertical(std::initializer_list<Color> colors);
Brush horizontal(std::initializer_list<Color> colors);
Brush diagonal(std::initializer_list<Color> colors);
Brush radial(std::initializer_list<Color> colors);

/// `color` lit from above.
Brush shaded(Color color);
/// Polished metal of the given tone, for rims and frames.
Brush metal(Color tone = kGold);
/// The pale yellow to orange of titles and prizes.
Brush goldLeaf();

}  // namespace art
