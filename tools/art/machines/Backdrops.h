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
/// The machine's button on the world map.
void paintMapIcon(Canvas& canvas, const Theme& theme);

}  // namespace art
