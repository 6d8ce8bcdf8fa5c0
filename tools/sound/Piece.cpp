/*
 * Reads a piece line by line into a Piece and checks it once it is whole. The first word of a line
 * selects what it fills: the key, the bar, the form, a section or a part. Reading refuses only
 * what is wrong within a line, since lines may refer to others that come later; checkPiece() then
 * tests how they fit together. Its checks run in order, as the later ones divide by the length of
 * a bar and rely on the form being there.
 */
#include "tools/sound/Piece.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

const std::map<std::string, std::vector<int>, std::less<>> kScales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    // The Japanese scale of the koto: a half step above the tonic and above the fifth.
    {"miyako", {0, 1, 5, 7, 8}},
};

// Keyed by what follows the root in a chord's name, so that a bare "C" finds the major triad under
// "".
const std::map<std::string, std::vector<int>, std::less<>> kChords = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"5", {0, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

const std::map<std::string, Role, std::less<>> kRoles = {
    {"melody", Role::kMelody}, {"harmony", Role::kHarmony}, {"chords", Role::kChords},
    {"bass", Role::kBass},     {"beat", Role::kBeat},
};

/// The words that each role's pattern may hold, besides "-" to hold and "." to rest.
const std::map<Role, std::set<std::string>> kPatternWords = {
    {Role::kChords, {"c", "1", "3", "5", "7", "8"}},
    {Role::kBass, {"1", "3", "5", "7", "8", "a"}},
    {Role::kBeat, {"x", "X"}},
};

// "C4" is 60, a multiple of 12, so the remainder counts semitones above C: "A" gives 69 % 12 = 9.
int pitchClassOf(const std::string& name) { return semitoneOf(name + "4") % 12; }

Chord chordOf(const std::string& name) {
  // The second character belongs to the root only when it is an accidental: "Bbm7" splits into
  // "Bb" and "m7", "Am" into "A" and "m".
  const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
  // The minimum keeps substr() from throwing on an empty name, which the check below then reports
  // in its own words.
  const auto tones = kChords.find(name.substr(std::min(rootLength, name.size())));
  if (name.empty() || name[0] < 'A' || name[0] > 'G' || tones == kChords.end())
    throw std::runtime_error("no such chord: " + name);
  return {pitchClassOf(name.substr(0, rootLength)), tones->second};
}

// "Am,G" gives a bar of two chords, "Am" a bar of one.
Bar barOf(const std::string& word) {
  Bar bar;
  std::istringstream halves(word);
  for (std::string name; std::getline(halves, name, ',');) bar.push_back(chordOf(name));
  if (bar.empty() || bar.size() > 2) throw std::runtime_error("a bar holds one chord or two: " + word);
  return bar;
}

// The first line that names a section creates it, so its chords, motif and rhythm may come in any
// order. The reference holds only until another section is added, which may move them all.
Section& sectionOf(Piece& piece, const std::string& label) {
  const auto found = std::ranges::find(piece.sections, label, &Section::label);
  if (found != piece.sections.end()) return *found;
  return piece.sections.emplace_back(Section{.label = label});
}

std::vector<std::string> rest(std::istream& words) {
  std::vector<std::string> all;
  for (std::string word; words >> word;) all.push_back(word);
  return all;
}

// The words come in a fixed order: instrument, level, then the distance of a harmony or else the
// lowest pitch, and for a melody the highest. For chords, bass and beat the word after the level
// is always read as a pitch, so a pattern can't follow the level directly.
void readPart(Piece& piece, Role role, std::istream& words) {
  std::string instrument;
  Part part{.role = role};
  if (!(words >> instrument >> part.level)) throw std::runtime_error("a part names an instrument and a level");
  part.instrument = Instrument::find(instrument);
  if (!part.instrument) throw std::runtime_error("no such instrument: " + instrument);

  std::string word;
  if (role == Role::kHarmony) {
    if (!(words >> part.offset)) throw std::runtime_error("a harmony gives its distance in steps of the key");
  } else if (words >> word) {
    part.lowest = semitoneOf(word);
  }
  if (role == Role::kMelody && words >> word) part.highest = semitoneOf(word);

  // The pattern, then what follows each of the words that close it.
  std::vector<std::string>* filling = &part.bars;
  // Collected apart from the bars, so that a "*n" repeats only the words of its own list.
  std::vector<std::string> start;
  std::vector<std::string> fill;
  for (const std::string& next : rest(words)) {
    if (next == "start") {
      filling = &start;
    } else if (next == "fill") {
      filling = &fill;
    } else if (next == "in") {
      filling = &part.sections;
    } else {
      filling->push_back(next);
    }
  }
  part.bars = expandSteps(part.bars);
  part.start = expandSteps(start);
  part.fill = expandSteps(fill);
  piece.parts.push_back(std::move(part));
}

// Relies on barSteps not being zero, and on a role that has an entry in the table of pattern
// words, as at() throws for the tune's roles.
void checkPattern(const Piece& piece, const Part& part, const Pattern& pattern, bool oneBar) {
  const size_t steps = pattern.size();
  // With 16 steps to a bar, 32 steps pass as repeated bars but not as a start or a fill, which
  // must be exactly one bar. An empty pattern fails either way.
  if (oneBar ? steps != static_cast<size_t>(piece.barSteps) : steps == 0 || steps % piece.barSteps != 0)
    throw std::runtime_error("a pattern of " + std::to_string(steps) + " steps does not fill its bars");
  const std::set<std::string>& allowed = kPatternWords.at(part.role);
  for (const std::string& word : pattern) {
    if (word != "-" && word != "." && !allowed.contains(word)) throw std::runtime_error("unexpected step: " + word);
  }
}

void checkPart(const Piece& piece, const Part& part) {
  for (const std::string& label : part.sections) {
    // Labels are compared as the form writes them, marks included: a part limited to "A'" needs
    // that very label in the form.
    if (std::ranges::find(piece.form, label) == piece.form.end())
      throw std::runtime_error("the form has no section " + label);
  }
  // Pitches left out stay 0, so this also refuses a melody without its highest note. A range from
  // 60 to 72 just passes.
  if (part.role == Role::kMelody && part.highest < part.lowest + 12)
    throw std::runtime_error("a melody needs an octave of room");
  // These parts take their notes from the tune and must leave here, before the pattern checks.
  if (part.role == Role::kMelody || part.role == Role::kHarmony) {
    if (!part.bars.empty()) throw std::runtime_error("a tune's part has no pattern");
    return;
  }
  checkPattern(piece, part, part.bars, false);
  if (!part.start.empty()) checkPattern(piece, part, part.start, true);
  if (!part.fill.empty()) checkPattern(piece, part, part.fill, true);
}

void checkSection(const Piece& piece, const Section& section) {
  const auto fail = [&section](const std::string& what) {
    throw std::runtime_error("section " + section.label + " " + what);
  };
  if (section.bars.empty()) fail("has no chords");
  if (section.motif.size() != static_cast<size_t>(piece.barSteps)) fail("needs a motif of one bar");
  // The size check above guarantees a first step, because a bar has at least one by now.
  if (section.motif.front() == "-" || section.motif.front() == ".") fail("has a motif that starts with a rest");
  for (const std::string& word : section.motif) {
    if (word != "-" && word != "." && word.find_first_not_of("-0123456789") != std::string::npos)
      fail("has a motif step that is no number: " + word);
  }
  // A section without a rhythm passes, as 0 leaves no remainder.
  if (section.rhythm.size() % piece.barSteps != 0) fail("has a rhythm that does not fill its bars");
  for (const std::string& word : section.rhythm) {
    if (word != "-" && word != "." && word != "x") fail("has a rhythm step that is not x, - or .: " + word);
  }
  for (const Bar& bar : section.bars) {
    // Two chords share a bar in halves, which needs an even number of steps.
    if (bar.size() == 2 && piece.barSteps % 2 != 0) fail("splits a bar of an odd number of steps");
  }
}

}  // namespace

void readPieceLine(Piece& piece, const std::string& first, std::istream& words) {
  if (first == "key") {
    std::string tonic;
    std::string scale;
    if (!(words >> tonic >> scale) || !kScales.contains(scale))
      throw std::runtime_error("a key is a tonic and a scale");
    piece.key = {pitchClassOf(tonic), kScales.find(scale)->second};
  } else if (first == "bar") {
    // The beat is tested before the division, so a beat of 0 steps is refused rather than divided
    // by. "16 4" passes, "14 4" doesn't.
    if (!(words >> piece.barSteps >> piece.beatSteps) || piece.beatSteps < 1 || piece.barSteps % piece.beatSteps != 0)
      throw std::runtime_error("a bar gives its steps and those of a beat, which divide them");
  } else if (first == "form") {
    piece.form = rest(words);
  } else if (first == "section" || first == "motif" || first == "rhythm") {
    std::string label;
    if (!(words >> label)) throw std::runtime_error(first + " names its section");
    Section& section = sectionOf(piece, label);
    const std::vector<std::string> steps = expandSteps(rest(words));
    if (first == "section") {
      // A further section line appends its bars to those already there, while a further motif or
      // rhythm line replaces the earlier one.
      std::ranges::transform(steps, std::back_inserter(section.bars), barOf);
    } else {
      (first == "motif" ? section.motif : section.rhythm) = steps;
    }
  } else if (const auto role = kRoles.find(first); role != kRoles.end()) {
    readPart(piece, role->second, words);
  } else {
    throw std::runtime_error("a piece has no " + first);
  }
}

void checkPiece(const Piece& piece) {
  if (piece.key.steps.empty()) throw std::runtime_error("the piece has no key");
  if (piece.barSteps == 0) throw std::runtime_error("the piece has no bar");
  if (piece.form.empty()) throw std::runtime_error("the piece has no form");
  for (const std::string& label : piece.form) {
    // Variations share the section of their plain label: "A''" looks for "A".
    const std::string letter = label.substr(0, label.find('\''));
    if (std::ranges::find(piece.sections, letter, &Section::label) == piece.sections.end())
      throw std::runtime_error("the form has " + label + " but no section " + letter);
  }
  for (const Section& section : piece.sections) checkSection(piece, section);
  if (std::ranges::none_of(piece.parts, [](const Part& part) { return part.role == Role::kMelody; }))
    throw std::runtime_error("the piece has no melody");
  for (const Part& part : piece.parts) checkPart(piece, part);
}

}  // namespace sound
