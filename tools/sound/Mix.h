#pragma once

#include "tools/sound/Score.h"

namespace sound {

/// Plays a score in a small room, at the common loudness and short of clipping.
/// What rings past the end of a loop is laid over its beginning, so that it joins without a seam.
Samples mix(const Score& score);

}  // namespace sound
