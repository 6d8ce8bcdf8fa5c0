#include "tools/sound/Compose.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace sound {
namespace {

constexpr int kPhraseBars = 4;
constexpr Semitone kHighest = 120;
/// Any scale of seven holds a chord tone within this many rungs of any note; a pentatonic one within fewer.
constexpr int kRungsToAChordTone = 3;
/// Of a note on the first step of a bar, on another beat, and between beats.
constexpr float kDownbeat = 1;
constexpr float kOnBeat = 0.9F;
constexpr float kOffBeat = 0.78F;
constexpr float kSoftStroke = 0.65F;

/// Chance that is the same on every platform, unlike the standard distributions.
class Dice {
 public:
  explicit Dice(const std::string& seed) {
    // FNV-1a
    uint32_t hash = 2166136261U;
    for (const char letter : seed) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    _engine.seed(hash);
  }

  int below(int count) { return static_cast<int>(_engine() % static_cast<uint32_t>(count)); }
  bool oneIn(int count) { return below(count) == 0; }
  /// Between `lowest` and 1.
  float level(float lowest) { return lowest + (1 - lowest) * static_cast<float>(_engine()) / 0x1p32F; }

 private:
  std::mt19937 _engine;
};

int pitchClass(int semitone) { return (semitone % 12 + 12) % 12; }

/// The lowest semitone of a pitch class at or above `lowest`.
Semitone placed(int pitchClassOf, Semitone lowest) { return lowest + pitchClass(pitchClassOf - lowest); }

bool holds(const Chord& chord, Semitone semitone) {
  return std::ranges::any_of(chord.tones,
                             [&](int tone) { return pitchClass(chord.root + tone) == pitchClass(semitone); });
}

/// The semitones that a tune may use over a chord, from low to high: the key's, with each chord tone from outside the
/// key in place of its neighbours, so that the tune does not rub against it.
std::vector<Semitone> ladderOver(const Key& key, const Chord& chord) {
  std::array<bool, 12> usable{};
  for (const int step : key.steps) usable[pitchClass(key.tonic + step)] = true;
  for (const int tone : chord.tones) {
    const int alien = pitchClass(chord.root + tone);
    if (usable[alien]) continue;
    usable[pitchClass(alien + 1)] = usable[pitchClass(alien - 1)] = false;
    usable[alien] = true;
  }
  std::vector<Semitone> ladder;
  for (Semitone semitone = 0; semitone <= kHighest; ++semitone) {
    if (usable[pitchClass(semitone)]) ladder.push_back(semitone);
  }
  return ladder;
}

/// The rung nearest a semitone, the lower of two.
int rungOf(const std::vector<Semitone>& ladder, Semitone semitone) {
  const auto above = std::ranges::lower_bound(ladder, semitone);
  if (above == ladder.end()) return static_cast<int>(ladder.size()) - 1;
  if (above != ladder.begin() && semitone - *(above - 1) <= *above - semitone)
    return static_cast<int>(above - ladder.begin()) - 1;
  return static_cast<int>(above - ladder.begin());
}

Semitone climb(const std::vector<Semitone>& ladder, Semitone from, int rungs) {
  return ladder[std::clamp(rungOf(ladder, from) + rungs, 0, static_cast<int>(ladder.size()) - 1)];
}

/// A note of a part, in steps from the start of the piece.
struct Tone {
  int step;
  int steps;
  Semitone pitch;
  float level;
};

struct Onset {
  int step;
  int steps;
  std::string word;
};

/// The notes that a bar's words start, each held until the next word that is not "-".
std::vector<Onset> onsetsOf(const Pattern& bar) {
  std::vector<Onset> onsets;
  for (int step = 0; step < static_cast<int>(bar.size()); ++step) {
    if (bar[step] == "-") {
      if (!onsets.empty() && onsets.back().step + onsets.back().steps == step) ++onsets.back().steps;
    } else if (bar[step] != ".") {
      onsets.push_back({step, 1, bar[step]});
    }
  }
  return onsets;
}

Pattern barOf(const Pattern& bars, int index, int barSteps) {
  const int count = static_cast<int>(bars.size()) / barSteps;
  const auto first = bars.begin() + (index % count) * barSteps;
  return {first, first + barSteps};
}

/// The bars of one section where it stands in the form, with the chord that follows them.
struct Passage {
  const Section* section;
  std::string label;
  int variation;
  int firstStep;
  const Chord* next;
};

/// Writes the parts of a piece passage by passage, the tune of each continuing from where the last one stopped.
class Writer {
 public:
  explicit Writer(const Piece& piece) : _piece(piece) {}

  const Chord& chordAt(const Bar& bar, int step) const {
    return bar.size() == 2 && step >= _piece.barSteps / 2 ? bar[1] : bar[0];
  }

  float accentAt(int step) const {
    if (step % _piece.barSteps == 0) return kDownbeat;
    return step % _piece.beatSteps == 0 ? kOnBeat : kOffBeat;
  }

  /// The tune of a passage, continuing from `last`.
  std::vector<Tone> tune(const Passage& passage, const Part& range, Semitone& last) {
    _range = &range;
    _dice.emplace(_piece.name + passage.label);
    const Section& section = *passage.section;
    std::vector<Tone> tones;
    Semitone ideaRoot = centre();
    Semitone motifRoot = centre();
    for (int phraseStart = 0; phraseStart < static_cast<int>(section.bars.size()); phraseStart += kPhraseBars) {
      const int length = std::min(kPhraseBars, static_cast<int>(section.bars.size()) - phraseStart);
      const int phrase = phraseStart / kPhraseBars;
      // An answering phrase starts a chord tone higher; the variations move their second bar the other way.
      const int direction = (phrase + passage.variation) % 2 == 0 ? 1 : -1;
      for (int inPhrase = 0; inPhrase < length; ++inPhrase) {
        const int barIndex = phraseStart + inPhrase;
        const Bar& bar = section.bars[barIndex];
        const int firstStep = passage.firstStep + barIndex * _piece.barSteps;
        std::vector<Tone> notes;
        if (inPhrase == length - 1) {
          notes = cadence(section.motif, bar, last);
        } else if (inPhrase == 0) {
          ideaRoot = phrase == 0 ? motifRootNear(section.motif, bar, centre(), 0)
                                 : motifRootNear(section.motif, bar, ideaRoot, 1);
          motifRoot = ideaRoot;
          notes = motif(section.motif, bar, motifRoot);
        } else if (inPhrase == 1) {
          motifRoot = motifRootNear(section.motif, bar, motifRoot, direction);
          notes = motif(section.motif, bar, motifRoot);
        } else {
          const Pattern rhythm =
              section.rhythm.empty() ? section.motif : barOf(section.rhythm, barIndex, _piece.barSteps);
          notes = wander(rhythm, bar, last);
        }
        for (Tone& note : notes) {
          note.step += firstStep;
          note.level *= _dice->level(0.9F);
          tones.push_back(note);
        }
        if (!notes.empty()) last = notes.back().pitch;
      }
    }
    return tones;
  }

  /// The tune moved by steps of the key; on the beats, to the chord's tone beyond them, so that it never rubs
  /// against the chord where it is heard most.
  std::vector<Tone> harmony(const std::vector<Tone>& tune, const Passage& passage, int offset) const {
    std::vector<Tone> tones = tune;
    for (Tone& tone : tones) {
      const int inSection = tone.step - passage.firstStep;
      const Bar& bar = passage.section->bars[inSection / _piece.barSteps];
      const Chord& chord = chordAt(bar, inSection % _piece.barSteps);
      const std::vector<Semitone> ladder = ladderOver(_piece.key, chord);
      const Semitone moved = climb(ladder, tone.pitch, offset);
      tone.pitch = moved;
      const int direction = offset < 0 ? -1 : 1;
      if (offset != 0 && inSection % _piece.beatSteps == 0) {
        for (int rung = 0; rung < kRungsToAChordTone && !holds(chord, tone.pitch); ++rung)
          tone.pitch = climb(ladder, tone.pitch, direction);
        if (!holds(chord, tone.pitch)) tone.pitch = moved;
      }
    }
    return tones;
  }

  /// A part's pattern over the chords of a passage.
  std::vector<Tone> accompaniment(const Part& part, const Passage& passage) const {
    Dice dice(_piece.name + passage.label + std::to_string(static_cast<int>(part.role)) +
              std::string(part.instrument->name));
    const std::vector<Bar>& bars = passage.section->bars;
    std::vector<Tone> tones;
    for (int index = 0; index < static_cast<int>(bars.size()); ++index) {
      Pattern pattern = barOf(part.bars, index, _piece.barSteps);
      if (index == 0 && !part.start.empty()) pattern = part.start;
      if (index + 1 == static_cast<int>(bars.size()) && !part.fill.empty()) pattern = part.fill;
      const Chord& following = index + 1 < static_cast<int>(bars.size()) ? bars[index + 1][0] : *passage.next;
      for (const Onset& onset : onsetsOf(pattern)) {
        const int step = passage.firstStep + index * _piece.barSteps + onset.step;
        const float accent = part.role != Role::kBeat ? accentAt(step) : onset.word == "x" ? kSoftStroke : 1;
        const float level = dice.level(0.88F) * accent;
        const Bar& bar = bars[index];
        const Chord& chord = chordAt(bar, onset.step);
        const Chord& next = bar.size() == 2 && &chord == &bar[0] ? bar[1] : following;
        for (const Semitone pitch : pitchesOf(part, onset.word, chord, next)) {
          tones.push_back({step, onset.steps, pitch, level});
        }
      }
    }
    return tones;
  }

 private:
  Semitone centre() const { return (_range->lowest + _range->highest) / 2; }

  /// The chord tone nearest `from` in a direction, or at it when the direction is 0.
  Semitone nearestChordTone(const Bar& bar, Semitone from, int direction) const {
    const Chord& chord = bar[0];
    for (int distance = direction == 0 ? 0 : 1; distance < 12; ++distance) {
      for (const int sign : {direction == 0 ? -1 : direction, direction == 0 ? 1 : direction}) {
        const Semitone candidate = from + sign * distance;
        if (holds(chord, candidate)) return candidate;
      }
    }
    return from;
  }

  /// The motif with its first note on `root`, and its other notes on the beats moved onto the chord's nearest tone,
  /// onward in the direction that the motif takes.
  std::vector<Tone> motifOn(const Pattern& motif, const Bar& bar, Semitone root) const {
    std::vector<Tone> tones;
    Semitone previous = root;
    for (const Onset& onset : onsetsOf(motif)) {
      const Chord& chord = chordAt(bar, onset.step);
      const std::vector<Semitone> ladder = ladderOver(_piece.key, chord);
      Semitone pitch = climb(ladder, root, std::stoi(onset.word));
      if (onset.step % _piece.beatSteps == 0 && !holds(chord, pitch)) {
        const Semitone onward = climb(ladder, pitch, pitch >= previous ? 1 : -1);
        pitch = holds(chord, onward) ? onward : climb(ladder, pitch, pitch >= previous ? -1 : 1);
      }
      tones.push_back({onset.step, onset.steps, pitch, accentAt(onset.step)});
      previous = pitch;
    }
    return tones;
  }

  bool fits(const std::vector<Tone>& tones) const {
    return std::ranges::all_of(
        tones, [this](const Tone& tone) { return tone.pitch >= _range->lowest && tone.pitch <= _range->highest; });
  }

  /// The chord tone nearest `from`, first in a direction and then in the other, on which the motif stays in the
  /// melody's range.
  Semitone motifRootNear(const Pattern& motif, const Bar& bar, Semitone from, int direction) const {
    const Semitone nearest = nearestChordTone(bar, from, 0);
    if (direction == 0 && fits(motifOn(motif, bar, nearest))) return nearest;
    for (const int sign : {direction == 0 ? 1 : direction, direction == 0 ? -1 : -direction}) {
      Semitone candidate = from;
      for (int tone = 0; tone < 4; ++tone) {
        candidate = nearestChordTone(bar, candidate, sign);
        if (fits(motifOn(motif, bar, candidate))) return candidate;
      }
    }
    return nearest;
  }

  /// The motif with its first note on `root`, moved by octaves towards the melody's range.
  std::vector<Tone> motif(const Pattern& motif, const Bar& bar, Semitone root) const {
    std::vector<Tone> tones = motifOn(motif, bar, root);
    const auto [lowest, highest] = std::ranges::minmax(tones, {}, &Tone::pitch);
    const int shift = highest.pitch > _range->highest ? -12 : lowest.pitch < _range->lowest ? 12 : 0;
    for (Tone& tone : tones) tone.pitch += shift;
    return tones;
  }

  /// A free line in a rhythm: chord tones on the beats, steps of the key between them.
  std::vector<Tone> wander(const Pattern& rhythm, const Bar& bar, Semitone from) {
    int direction = from > centre() + 4 ? -1 : from < centre() - 4 ? 1 : (_dice->oneIn(2) ? 1 : -1);
    std::vector<Tone> tones;
    Semitone pitch = from;
    for (const Onset& onset : onsetsOf(rhythm)) {
      const Chord& chord = chordAt(bar, onset.step);
      const std::vector<Semitone> ladder = ladderOver(_piece.key, chord);
      if (_dice->oneIn(4)) direction = -direction;
      Semitone next = climb(ladder, pitch, direction);
      if (onset.step % _piece.beatSteps == 0) {
        for (int rung = 0; rung < kRungsToAChordTone && !holds(chord, next); ++rung)
          next = climb(ladder, next, direction);
      }
      if (next > _range->highest || next < _range->lowest) {
        direction = -direction;
        next = climb(ladder, pitch, direction);
      }
      pitch = next;
      tones.push_back({onset.step, onset.steps, pitch, accentAt(onset.step)});
    }
    return tones;
  }

  /// The motif's first half, stepping down onto (or up to) a chord tone that it then holds to the end of the bar.
  std::vector<Tone> cadence(const Pattern& motif, const Bar& bar, Semitone from) const {
    const int half = _piece.barSteps / 2;
    const Chord& chord = bar.back();
    const std::vector<Semitone> ladder = ladderOver(_piece.key, chord);
    Semitone goal = placed(chord.root, from - 6);
    if (chord.root != _piece.key.tonic) {
      for (const int tone : chord.tones) {
        const Semitone candidate = placed(chord.root + tone, from - 6);
        if (std::abs(candidate - from) < std::abs(goal - from)) goal = candidate;
      }
    }
    while (goal > _range->highest) goal -= 12;
    while (goal < _range->lowest) goal += 12;

    std::vector<Onset> onsets;
    for (const Onset& onset : onsetsOf(motif)) {
      if (onset.step < half) onsets.push_back({onset.step, std::min(onset.steps, half - onset.step), ""});
    }
    const auto approach = [&](int side) {
      std::vector<Tone> tones;
      for (int index = 0; index < static_cast<int>(onsets.size()); ++index) {
        const int rungs = side * (static_cast<int>(onsets.size()) - index);
        tones.push_back(
            {onsets[index].step, onsets[index].steps, climb(ladder, goal, rungs), accentAt(onsets[index].step)});
      }
      tones.push_back({half, _piece.barSteps - half, goal, kOnBeat});
      return tones;
    };
    const int side = from >= goal ? 1 : -1;
    const std::vector<Tone> tones = approach(side);
    return fits(tones) ? tones : approach(-side);
  }

  std::vector<Semitone> pitchesOf(const Part& part, const std::string& word, const Chord& chord,
                                  const Chord& next) const {
    if (part.role == Role::kBeat) return {part.lowest};
    const Semitone root = placed(chord.root, part.lowest);
    if (word == "a") return {placed(next.root, part.lowest) - 1};
    if (word == "c") {
      std::vector<Semitone> pitches;
      for (const int tone : chord.tones) pitches.push_back(placed(chord.root + tone, part.lowest));
      return pitches;
    }
    const int interval = intervalOf(chord, word[0] - '0');
    return {part.role == Role::kBass ? root + interval
                                     : placed(chord.root + interval, part.lowest) + (word == "8" ? 12 : 0)};
  }

  /// The chord's tone of a degree (1, 3, 5, 7 or 8) above its root; where the chord has none, the key's.
  int intervalOf(const Chord& chord, int degree) const {
    static const std::map<int, std::vector<int>> kCandidates = {
        {1, {0}}, {3, {4, 3}}, {5, {7, 6, 8}}, {7, {10, 11, 9}}, {8, {12}}};
    const std::vector<int>& candidates = kCandidates.at(degree);
    for (const int interval : candidates) {
      if (std::ranges::find(chord.tones, interval % 12) != chord.tones.end()) return interval;
    }
    for (const int interval : candidates) {
      if (std::ranges::find(_piece.key.steps, pitchClass(chord.root + interval - _piece.key.tonic)) !=
          _piece.key.steps.end())
        return interval;
    }
    return candidates.front();
  }

  const Piece& _piece;
  const Part* _range = nullptr;
  std::optional<Dice> _dice;
};

bool playsIn(const Part& part, const std::string& label) {
  return part.sections.empty() || std::ranges::find(part.sections, label) != part.sections.end();
}

const Section& sectionOf(const Piece& piece, const std::string& label) {
  return *std::ranges::find(piece.sections, label.substr(0, label.find('\'')), &Section::label);
}

}  // namespace

Score compose(const Piece& piece) {
  checkPiece(piece);
  Score score{.name = piece.name, .loops = true, .decibels = piece.decibels};
  std::vector<Passage> passages;
  int step = 0;
  for (const std::string& label : piece.form) {
    const Section& section = sectionOf(piece, label);
    passages.push_back({&section, label, static_cast<int>(std::ranges::count(label, '\'')), step, nullptr});
    step += static_cast<int>(section.bars.size()) * piece.barSteps;
  }
  for (size_t index = 0; index < passages.size(); ++index) {
    // The last leads back into the first.
    passages[index].next = &passages[(index + 1) % passages.size()].section->bars[0][0];
  }
  score.seconds = piece.stepSeconds * static_cast<float>(step);

  const auto add = [&](const Part& part, const std::vector<Tone>& tones) {
    for (const Tone& tone : tones) {
      const float hertz = hertzOf(tone.pitch);
      score.notes.push_back({part.instrument, part.level * tone.level,
                             piece.stepSeconds * static_cast<float>(tone.step),
                             piece.stepSeconds * static_cast<float>(tone.steps), hertz, hertz});
    }
  };
  const auto melody = std::ranges::find(piece.parts, Role::kMelody, &Part::role);
  Writer writer(piece);
  Semitone last = (melody->lowest + melody->highest) / 2;
  for (const Passage& passage : passages) {
    const auto playing = std::ranges::find_if(
        piece.parts, [&](const Part& part) { return part.role == Role::kMelody && playsIn(part, passage.label); });
    const std::vector<Tone> tune = writer.tune(passage, playing == piece.parts.end() ? *melody : *playing, last);
    for (const Part& part : piece.parts) {
      if (!playsIn(part, passage.label)) continue;
      switch (part.role) {
        case Role::kMelody: add(part, tune); break;
        case Role::kHarmony: add(part, writer.harmony(tune, passage, part.offset)); break;
        default: add(part, writer.accompaniment(part, passage));
      }
    }
  }
  return score;
}

}  // namespace sound
