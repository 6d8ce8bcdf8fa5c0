#pragma once

#include "tools/sound/Piece.h"
#include "tools/sound/Score.h"

namespace sound {

/// Writes out a piece as a loop: a tune grown from each section's motif over its chords, and the other parts'
/// patterns played on those chords. Every section is a phrase or two of four bars: the motif, the motif moved onto
/// the next chord, freer bars, and a bar that comes to rest on a chord tone. A section's variations keep its first
/// two bars and change the rest. The same piece always gives the same notes.
Score compose(const Piece& piece);

}  // namespace sound
