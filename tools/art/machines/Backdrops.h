#pragma once

#include "tools/art/machines/Theme.h"

namespace art {

inline constexpr Size kTankSize{320, 130};
inline constexpr Size kCabinetSize{320, 350};
inline constexpr Size kMapIconSize{72, 72};
/// A plate of 196 x 15 with room around it for its rim and shadow.
inline constexpr Size kNameplateSize{204, 21};

/// The top of the slot scene: a fish tank whose back wall shows the machine's landscape.
void paintTank(Canvas& canvas, const Theme& theme);
/// The machine's name on a plate that the scene lays over the front of the tank's floor, in front of the coins that
/// lie there.
void paintNameplate(Canvas& canvas, const Theme& theme);
/// The rest of the slot scene: the cabinet with its empty reels.
void paintCabinet(Canvas& canvas, const Theme& theme);
/// The machine's button on the world map, with its name below the emblem.
void paintMapIcon(Canvas& canvas, const Theme& theme);

}  // namespace art
