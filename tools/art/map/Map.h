#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

/// The three worlds by day and by night.
void addLandscapes(Album& album);
/// What the scene puts on and over a landscape.
void addMapControls(Album& album);
/// The chest, the meteor and their wheels.
void addTreasures(Album& album);

}  // namespace art
