/*
 * Fills one album with the status bar, controls and celebrations.
 */
#include "tools/art/slot/Slot.h"

namespace art {

void fillAlbum(Album& album) {
  addStatusBar(album);
  addControls(album);
  addCelebrations(album);
}

}  // namespace art
