#pragma once

#include <cmath>

namespace engine {

/// Bends the progress of an action; 0 stays 0 and 1 stays 1.
using Ease = float (*)(float progress);

namespace ease {

inline float linear(float t) { return t; }
inline float quadIn(float t) { return t * t; }
inline float expoIn(float t) { return (std::exp2(10 * t) - 1) / 1023; }
inline float expoOut(float t) { return 1 - expoIn(1 - t); }
inline float expoInOut(float t) { return t < 0.5F ? expoIn(2 * t) / 2 : 1 - expoIn(2 - 2 * t) / 2; }

/// Overshoots by a tenth before it settles.
inline float backOut(float t) {
  constexpr float kPull = 1.70158F;
  const float left = t - 1;
  return 1 + left * left * ((kPull + 1) * left + kPull);
}

}  // namespace ease
}  // namespace engine
