#pragma once

#include <algorithm>
#include <cstdint>

#include "core/util/Random.h"
#include "platform/engine/base/Geometry.h"

/// The water, in the slot scene's coordinates.
inline constexpr engine::Rect kTankRect{{0, 350}, {320, 130}};

/// A whole number from 0 to below `room`; 0 when there is no room.
inline float randomOffset(float room) {
  return static_cast<float>(tav::Random::systemRandom() % static_cast<uint32_t>(std::max(room, 1.0F)));
}

/// The x of the middle of something `width` wide that lies wholly in the tank.
inline float randomTankX(float width) { return width / 2 + randomOffset(kTankRect.size.width - width); }
