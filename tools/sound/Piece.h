#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/sound/Instrument.h"
#include "tools/sound/Notation.h"

namespace sound {

/// A tonic and the semitones above it that a piece's tune may use.
struct Key {
  int tonic = 0;
  std::vector<int> steps;
};

/// A root, as a pitch class, and the semitones of its tones above it, the root first.
struct Chord {
  int root = 0;
  std::vector<int> tones;
};

/// The chords of one bar: one, or two that split it in halves.
using Bar = std::vector<Chord>;

/// Bars of a part, one word a step.
using Pattern = std::vector<std::string>;

/// Some bars of a piece: their chords, the motif of one bar that its tune grows from, and the rhythms, bar by bar,
/// of the tune's freer bars.
struct Section {
  std::string label;
  std::vector<Bar> bars;
  Pattern motif;
  Pattern rhythm;
};

/// What one voice of a piece plays.
enum class Role { kMelody, kHarmony, kChords, kBass, kBeat };

struct Part {
  Role role;
  const Instrument* instrument;
  float level;
  /// The lowest note of its range; the pitch of a beat.
  Semitone lowest = 0;
  /// Of the melody.
  Semitone highest = 0;
  /// Steps of the key from the tune, for a harmony.
  int offset = 0;
  /// Repeated bar by bar; a section begins with `start` and ends with `fill` when they are given.
  Pattern bars;
  Pattern start;
  Pattern fill;
  /// The sections of the form that it plays in, all when empty.
  std::vector<std::string> sections;
};

/// Music written as a key, a form, chords and a motif for each section, and the patterns of its voices; compose()
/// makes the notes.
struct Piece {
  std::string name;
  float stepSeconds = 0;
  float decibels = 0;
  Key key;
  int barSteps = 0;
  int beatSteps = 0;
  /// Labels of sections; each "'" asks for a further variation of the section.
  std::vector<std::string> form;
  std::vector<Section> sections;
  std::vector<Part> parts;
};

/// Reads one line of a piece after its heading. Throws std::runtime_error on a mistake.
void readPieceLine(Piece& piece, const std::string& first, std::istream& words);

/// Throws std::runtime_error when the piece lacks something that compose() needs.
void checkPiece(const Piece& piece);

}  // namespace sound
