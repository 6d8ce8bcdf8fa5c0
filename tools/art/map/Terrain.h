#pragma once

#include "tools/art/map/Chart.h"

namespace art {

/// All that lies flat: the sea, the islands with their regions and rivers, and the trail with its bridges.
void paintTerrain(Canvas& canvas, const Chart& chart);

}  // namespace art
