#pragma once

#include "tools/art/machines/Theme.h"

namespace art {

inline constexpr Size kTankSize{320, 130};
inline constexpr Size kCabinetSize{320, 350};
inline constexpr Size kMapIconSize{72, 72};

/// The top of the slot scene: a fish tank whose back wall shows the machine's landscape, with the machine's name on
/// a plate at the front of its floor.
void paintTank(Canvas& canvas, const Theme& theme);
/// The rest of the slot scene: the cabinet with its empty reels.
void paintCabinet(Canvas& canvas, const Theme& theme);
/// How much lower the emblem of a machine's map button stands when its name is above it.
inline constexpr double kMapIconNameDrop = 6;
/// The machine's button on the world map, with its name below the emblem, or above it for a machine that stands so
/// low on its map that the buttons at the foot of the screen would cover a name below.
void paintMapIcon(Canvas& canvas, const Theme& theme, bool nameOnTop);

}  // namespace art
