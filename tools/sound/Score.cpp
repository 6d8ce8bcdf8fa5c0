#include "tools/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

/// "A4" is 440; "#" raises a note and "b" lowers it.
float hertzOf(const std::string& pitch) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  const size_t letter = kSemitones.find(pitch.at(0));
  if (letter == std::string_view::npos) throw std::runtime_error("no such pitch: " + pitch);

  const int accidental = (pitch.at(1) == '#') - (pitch.at(1) == 'b');
  const int octave = std::stoi(pitch.substr(accidental == 0 ? 1 : 2));
  const int fromA4 = static_cast<int>(letter) + accidental + 12 * (octave - 4) - 9;
  return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

/// A voice's steps, without its bar lines and with each "*n" repeating all that stands before it.
std::vector<std::string> readSteps(std::istream& words) {
  std::vector<std::string> steps;
  for (std::string word; words >> word;) {
    if (word.starts_with('*')) {
      const std::vector<std::string> once = steps;
      for (int times = std::stoi(word.substr(1)); times > 1; --times)
        steps.insert(steps.end(), once.begin(), once.end());
    } else if (word != "|") {
      steps.push_back(word);
    }
  }
  return steps;
}

void readVoice(Score& score, float stepSeconds, const std::string& instrumentName, std::istream& words) {
  const Instrument* instrument = Instrument::find(instrumentName);
  float level = 0;
  if (!instrument || !(words >> level)) throw std::runtime_error("a voice begins with an instrument and a level");

  const std::vector<std::string> steps = readSteps(words);
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    if (*step == "." || *step == "-") continue;
    const auto end = std::find_if(step + 1, steps.end(), [](const std::string& next) { return next != "-"; });
    const float start = stepSeconds * static_cast<float>(step - steps.begin());
    const float length = stepSeconds * static_cast<float>(end - step);

    std::istringstream chord(*step);
    for (std::string pitch; std::getline(chord, pitch, '+');) {
      const std::string target = pitch.substr(pitch.find('>') + 1);
      score.notes.push_back({instrument, level, start, length, hertzOf(pitch), hertzOf(target)});
    }
  }
  score.seconds = std::max(score.seconds, stepSeconds * static_cast<float>(steps.size()));
}

}  // namespace

std::vector<Score> readScores(std::istream& text) {
  std::vector<Score> scores;
  float stepSeconds = 0;
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) continue;
    try {
      if (first == "sound" || first == "loop") {
        Score& score = scores.emplace_back(Score{.loops = first == "loop"});
        if (!(words >> score.name >> stepSeconds >> score.decibels)) throw std::runtime_error("incomplete heading");
      } else {
        readVoice(scores.at(scores.size() - 1), stepSeconds, first, words);
      }
    } catch (const std::exception& mistake) {
      throw std::runtime_error(mistake.what() + (" in: " + line));
    }
  }
  return scores;
}

}  // namespace sound
