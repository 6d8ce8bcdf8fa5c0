/*
 * Reads the notation into scores. A heading opens a sound, a loop or a piece, and the lines after
 * it belong to it until the next heading. Lines of a sound or loop become notes at once, while
 * those of a piece are gathered and composed into a score when the piece ends.
 */
#include "tools/sound/Score.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/sound/Compose.h"
#include "tools/sound/Notation.h"

namespace sound {
namespace {

void readVoice(Score& score, float stepSeconds, const std::string& instrumentName, std::istream& words) {
  const Instrument* instrument = Instrument::find(instrumentName);
  float level = 0;
  if (!instrument || !(words >> level)) throw std::runtime_error("a voice begins with an instrument and a level");

  std::vector<std::string> all;
  for (std::string word; words >> word;) all.push_back(word);
  const std::vector<std::string> steps = expandSteps(all);
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    if (*step == "." || *step == "-") continue;
    // A note lasts through the "-" steps behind it: at 0.1 seconds a step, "C4 - - ." sounds for
    // 0.3.
    const auto end = std::find_if(step + 1, steps.end(), [](const std::string& next) { return next != "-"; });
    const float start = stepSeconds * static_cast<float>(step - steps.begin());
    const float length = stepSeconds * static_cast<float>(end - step);

    // Pitches joined by "+" become separate notes with the same start and length.
    std::istringstream chord(*step);
    for (std::string pitch; std::getline(chord, pitch, '+');) {
      // "C4>G4" glides from C4 to G4. Without a ">" find() returns npos, and adding 1 wraps it to
      // 0, so source and target are both the whole word.
      const std::string target = pitch.substr(pitch.find('>') + 1);
      const std::string source = pitch.substr(0, pitch.find('>'));
      score.notes.push_back(
          {instrument, level, start, length, hertzOf(semitoneOf(source)), hertzOf(semitoneOf(target))});
    }
  }
  // Counts rests at the end too, so a loop can close with silence.
  score.seconds = std::max(score.seconds, stepSeconds * static_cast<float>(steps.size()));
}

}  // namespace

std::vector<Score> readScores(std::istream& text) {
  std::vector<Score> scores;
  std::optional<Piece> piece;
  // Only the next heading or the end of the text shows that a piece is complete, so this is called
  // at both. It does nothing when no piece is open.
  const auto finishPiece = [&] {
    if (!piece) return;
    try {
      scores.push_back(compose(*piece));
    } catch (const std::exception& mistake) {
      throw std::runtime_error(mistake.what() + (" in the piece " + piece->name));
    }
    piece.reset();
  };

  // Kept between lines, because the voices need it and a Score doesn't store it.
  float stepSeconds = 0;
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) continue;
    try {
      if (first == "sound" || first == "loop" || first == "piece") {
        finishPiece();
        if (first == "piece") {
          piece.emplace();
          if (!(words >> piece->name >> piece->stepSeconds >> piece->decibels))
            throw std::runtime_error("incomplete heading");
          continue;
        }
        Score& score = scores.emplace_back(Score{.loops = first == "loop"});
        if (!(words >> score.name >> stepSeconds >> score.decibels)) throw std::runtime_error("incomplete heading");
      } else if (piece) {
        readPieceLine(*piece, first, words);
      } else {
        // With no score yet, the index wraps to a huge number and at() throws, so a voice before
        // any heading is reported with its line.
        readVoice(scores.at(scores.size() - 1), stepSeconds, first, words);
      }
    } catch (const std::exception& mistake) {
      throw std::runtime_error(mistake.what() + (" in: " + line));
    }
  }
  finishPiece();
  return scores;
}

}  // namespace sound
