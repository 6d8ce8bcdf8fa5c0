#include "core/ui/flipcard/FlipCardConeDeformer.h"

#include <iterator>

namespace tav {
namespace {

constexpr double kApexY = -0.1;

/// The cone's half-angle at a factor; it changes linearly from one to the next.
struct Keyframe {
  double factor;
  double degrees;
};
constexpr Keyframe kKeyframes[] = {{0, 90}, {0.2, 40}, {0.6, 6}, {1, 90}};

}  // namespace

void FlipCardConeDeformer::setDeformFactor(float factor) {
  for (size_t next = 1; next < std::size(kKeyframes); ++next) {
    const Keyframe& from = kKeyframes[next - 1];
    const Keyframe& to = kKeyframes[next];
    if (factor > to.factor) continue;
    const double share = (factor - from.factor) / (to.factor - from.factor);
    _halfAngle = std::lerp(from.degrees, to.degrees, share) * std::numbers::pi / 180;
    return;
  }
}

Vertex3f FlipCardConeDeformer::deformVertex(Vertex2f flatPoint) const {
  const double fromApex = std::hypot(flatPoint.x, flatPoint.y - kApexY);
  const double turn = std::asin(flatPoint.x / fromApex) / std::sin(_halfAngle);
  const double radius = fromApex * std::sin(_halfAngle);
  const double rise = radius * (1 - std::cos(turn));
  return {static_cast<float>(radius * std::sin(turn)),
          static_cast<float>(fromApex + kApexY - rise * std::sin(_halfAngle)),
          static_cast<float>(rise * std::cos(_halfAngle))};
}

}  // namespace tav
