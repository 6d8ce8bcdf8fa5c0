#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/sound/Instrument.h"

namespace sound {

struct Note {
  const Instrument* instrument;
  float level;
  /// In seconds.
  float start;
  float length;
  float fromHertz;
  float toHertz;
};

/// One sound, as written down.
struct Score {
  std::string name;
  bool loops = false;
  /// Against the common loudness.
  float decibels = 0;
  /// Of the longest voice; a loop's period.
  float seconds = 0;
  std::vector<Note> notes;
};

/// Reads the notation that docs/ASSETS.md describes, composing each piece. Throws std::runtime_error, naming the
/// line or the piece, on a mistake.
std::vector<Score> readScores(std::istream& text);

}  // namespace sound
