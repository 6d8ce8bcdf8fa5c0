/*
 * Pairs the one wheel screen with three sets of pictures, giving a scene type for each.
 */
#pragma once

#include "game/bonus/wheel/WheelBonusScene.h"

namespace wheel {

// The scene keeps a reference to its theme, not a copy, so a theme must outlive it; these
// constants last for the whole run.
inline constexpr WheelTheme kRoulette{"ui/roulette/", "ui/roulette/bg"};
inline constexpr WheelTheme kSnow{"snow/", "snow/bonusgame_bg"};
inline constexpr WheelTheme kSydney{"sydney/", "sydney/bonusgame_bg"};

}  // namespace wheel

using RouletteBonusScene = ThemedBonusScene<WheelBonusScene, wheel::kRoulette>;
using SnowBonusScene = ThemedBonusScene<WheelBonusScene, wheel::kSnow>;
using SydneyBonusScene = ThemedBonusScene<WheelBonusScene, wheel::kSydney>;
