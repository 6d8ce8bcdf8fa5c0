#pragma once

#include <string>

#include "tools/sound/Instrument.h"

namespace sound {

/// A mono MP3 file whose header records the exact length, so that a player can loop it without a gap.
std::string encodeMp3(const Samples& samples);

}  // namespace sound
