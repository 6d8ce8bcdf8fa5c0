/*
 * Translates the words of the notation into semitones, frequencies and flat lists of steps.
 */
#include "tools/sound/Notation.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace sound {

Semitone semitoneOf(const std::string& pitch) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  // A letter's place in the string is its distance from C, with spaces for the black keys: E is at
  // 4.
  const size_t letter = pitch.empty() ? std::string_view::npos : kSemitones.find(pitch[0]);
  if (letter == std::string_view::npos || pitch[0] == ' ') throw std::runtime_error("no such pitch: " + pitch);

  const int accidental = pitch.size() > 1 ? (pitch[1] == '#') - (pitch[1] == 'b') : 0;
  const std::string octave = pitch.substr(accidental == 0 ? 1 : 2);
  if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0])))
    throw std::runtime_error("no such pitch: " + pitch);
  // "A4" gives 9 + 0 + 12 * 5 = 69, and "Bb2" gives 11 - 1 + 12 * 3 = 46.
  return static_cast<int>(letter) + accidental + 12 * (octave[0] - '0' + 1);
}

float hertzOf(Semitone semitone) { return 440 * std::exp2(static_cast<float>(semitone - 69) / 12); }

std::vector<std::string> expandSteps(const std::vector<std::string>& words) {
  std::vector<std::string> steps;
  for (const std::string& word : words) {
    if (word.starts_with('*')) {
      // Inserting a vector's own elements into itself isn't allowed, hence the copy. After two
      // steps "*3" leaves six.
      const std::vector<std::string> once = steps;
      for (int times = std::stoi(word.substr(1)); times > 1; --times)
        steps.insert(steps.end(), once.begin(), once.end());
    } else if (word != "|") {
      steps.push_back(word);
    }
  }
  return steps;
}

}  // namespace sound
