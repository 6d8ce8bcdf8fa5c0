/*
 * Gathers the map's landscapes, controls and treasures into one album.
 */
#include "tools/art/map/Map.h"

namespace art {

void fillAlbum(Album& album) {
  addLandscapes(album);
  addMapControls(album);
  addTreasures(album);
}

}  // namespace art
