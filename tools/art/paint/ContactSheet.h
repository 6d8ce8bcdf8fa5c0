#pragma once

#include <string>
#include <vector>

#include "tools/art/paint/Bitmap.h"

namespace art {

/// A finished picture and the path that it has in the game.
struct Print {
  std::string path;
  Bitmap bitmap{0, 0};
};

/// The pictures in rows at their true size, each above its name, on a ground that shows their edges.
Bitmap contactSheet(const std::vector<Print>& prints);

}  // namespace art
