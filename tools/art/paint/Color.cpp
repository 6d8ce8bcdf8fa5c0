/*
 * Calculates colours channel by channel, with straight alpha, and turns lists of them into
 * gradient brushes.
 */
#include "tools/art/paint/Color.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Brush evenly(Brush::Kind kind, std::initializer_list<Color> colors) {
  std::vector<Brush::Stop> stops;
  // Three colours land at 0, 0.5 and 1; the lower bound of 1 keeps a single colour from dividing
  // by zero.
  const double last = std::max<double>(1, colors.size() - 1);
  for (const Color& color : colors) stops.push_back({stops.size() / last, color});
  return {kind, std::move(stops)};
}

}  // namespace

Color Color::fromHsv(double hueDegrees, double saturation, double value) {
  const auto channel = [&](double sextant) {
    // The channels read the same curve at different offsets. At hue 0 and full saturation k is 5,
    // 3 and 1, which gives `value`, 0 and 0: red.
    const double k = std::fmod(sextant + hueDegrees / 60, 6);
    return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
  };
  Color color = kBlack;
  color.r = channel(5);
  color.g = channel(3);
  color.b = channel(1);
  return color;
}

Color Color::mix(Color other, double amount) const {
  other.r = std::lerp(r, other.r, amount);
  other.g = std::lerp(g, other.g, amount);
  other.b = std::lerp(b, other.b, amount);
  other.a = std::lerp(a, other.a, amount);
  return other;
}

// White takes on this colour's alpha, so mixing leaves the alpha as it is.
Color Color::lighter(double amount) const { return mix(kWhite.alpha(a), amount); }

Color Color::darker(double amount) const {
  Color color = *this;
  // The power lowers weak channels more than strong ones: at 0.5, a channel of 1 becomes 0.5 and
  // one of 0.5 about 0.14.
  for (double* channel : {&color.r, &color.g, &color.b}) *channel = std::pow(*channel, 1 + 1.6 * amount) * (1 - amount);
  return color;
}

Brush vertical(std::initializer_list<Color> colors) { return evenly(Brush::Kind::Vertical, colors); }
Brush horizontal(std::initializer_list<Color> colors) { return evenly(Brush::Kind::Horizontal, colors); }
Brush diagonal(std::initializer_list<Color> colors) { return evenly(Brush::Kind::Diagonal, colors); }
Brush radial(std::initializer_list<Color> colors) { return evenly(Brush::Kind::Radial, colors); }

Brush shaded(Color color) { return vertical({color.lighter(0.3), color, color.darker(0.22)}); }

Brush metal(Color tone) {
  return {Brush::Kind::Vertical,
          {{0, tone.lighter(0.78)}, {0.3, tone.lighter(0.15)}, {0.68, tone.darker(0.24)}, {1, tone.lighter(0.3)}}};
}

Brush goldLeaf() { return {Brush::Kind::Vertical, {{0, 0xfffde0}, {0.45, 0xffdc45}, {1, 0xff8a14}}}; }

}  // namespace art
