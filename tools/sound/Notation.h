#pragma once

#include <string>
#include <vector>

namespace sound {

/// A pitch as a number of semitones, 69 being "A4".
using Semitone = int;

/// Reads "A4", "C#5" or "Bb2". Throws std::runtime_error on anything else.
Semitone semitoneOf(const std::string& pitch);
float hertzOf(Semitone semitone);

/// A voice's steps, without its bar lines and with each "*n" repeating all that stands before it.
std::vector<std::string> expandSteps(const std::vector<std::string>& words);

}  // namespace sound
