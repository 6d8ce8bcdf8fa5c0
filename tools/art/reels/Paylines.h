#pragma once

#include "game/data/catalogue/Layouts.h"
#include "tools/art/paint/Album.h"

namespace art {

/// Adds the line, the cell frame and the numbered badge of each of the layout's paylines.
void addPaylines(Album& album, const catalogue::Layout& layout);

}  // namespace art
