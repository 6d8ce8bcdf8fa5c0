#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

/// The balance, shop, experience and level row, and the coin and the busy sign that every screen uses.
void addStatusBar(Album& album);
/// The read-outs and buttons around the reels.
void addControls(Album& album);
/// The win flashes and the level-up popup.
void addCelebrations(Album& album);

}  // namespace art
