/*
 * Composes a short piece from its text form and checks the resulting notes against the rules of
 * harmony and form that the text sets. compose() parses the lines into a score, and played()
 * reduces one instrument's notes to whole steps and pitch classes, which the tests compare with
 * the chord tables below. The tables, the bar count and the step length restate what kPiece says,
 * so a change to the piece has to be carried over to them. The last test swaps single lines of the
 * piece for faulty ones and expects each to be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "tools/sound/Score.h"

namespace {

// Has to equal the 0.1 in the first line of kPiece, as the 8 below has to equal the one in its
// `bar` line. Otherwise note times would turn into the wrong steps.
constexpr float kStep = 0.1F;
constexpr int kBarSteps = 8;

/// In A minor, with a chord from outside the key (the G sharp of E7) under its motif, and a bar of two chords.
const std::vector<std::string> kPiece = {
    "piece test 0.1 0",
    "  key      A minor",
    "  bar      8 2",
    "  form     A A' B A''",
    "  section  A  E7 Am | Dm E7",
    "  motif    A  0 . 2 4 - 2 1 .",
    "  section  B  F G | Dm,E7 Am",
    "  motif    B  4 - 2 . 0 . -1 .",
    "  rhythm   B  x x x . x - x x",
    "  melody   flute  0.5  E4 E6",
    "  harmony  reed   0.3  -2  in A'",
    "  bass     bass   0.5  E2  1 . a . 5 . a .",
    "  beat     drum   0.5  C3  X . x . X . x .  fill X x X x X x X x",
};

std::string textOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

sound::Score compose(const std::vector<std::string>& lines) {
  std::istringstream text(textOf(lines));
  std::vector<sound::Score> scores = sound::readScores(text);
  // With no score at all, at() throws std::out_of_range, which is not a std::runtime_error, so the
  // test of faulty pieces would not take it for a refusal.
  return scores.at(0);
}

// Counts semitones from A at 440 Hz and shifts them so that C is 0 and A is 9. The remainder can
// be as low as -11, so 21, which is 9 + 12, keeps the sum positive. E4 at about 329.63 Hz is -5,
// and -5 + 21 = 16 gives 4.
int pitchClassOf(float hertz) { return (static_cast<int>(std::lround(12 * std::log2(hertz / 440))) % 12 + 21) % 12; }

struct Played {
  int step;
  int steps;
  int pitchClass;
};

std::vector<Played> played(const sound::Score& score, std::string_view instrument) {
  std::vector<Played> notes;
  for (const sound::Note& note : score.notes) {
    if (note.instrument->name != instrument) continue;
    // Rounds, since a start divided by the step length can fall just short of a whole number and a
    // plain cast would then lose a step.
    notes.push_back({static_cast<int>(std::lround(note.start / kStep)),
                     static_cast<int>(std::lround(note.length / kStep)), pitchClassOf(note.fromHertz)});
  }
  return notes;
}

// Four sections of four bars each, as the form A A' B A'' asks.
constexpr int kBars = 16;
// A = 9, and so on.
const std::set<int> kAm = {9, 0, 4};
const std::set<int> kDm = {2, 5, 9};
const std::set<int> kE7 = {4, 8, 11, 2};
const std::set<int> kF = {5, 9, 0};
const std::set<int> kG = {7, 11, 2};
/// A chord for each half of each bar.
const std::vector<std::set<int>> kSectionA = {kE7, kE7, kAm, kAm, kDm, kDm, kE7, kE7};
// The third bar is the one with two chords, so its halves differ.
const std::vector<std::set<int>> kSectionB = {kF, kF, kG, kG, kDm, kE7, kAm, kAm};

// A half bar is 4 steps and a section 8 halves. Step 84 lies in half 21: 21 / 8 = 2 picks section
// B, and 21 % 8 = 5 its E7. The other sections share the chords of A.
std::set<int> chordAt(int step) {
  const int half = step / (kBarSteps / 2);
  return (half / 8 == 2 ? kSectionB : kSectionA).at(half % 8);
}
const std::set<int> kAMinor = {9, 11, 0, 2, 4, 5, 7};

TEST(Compose, KeepsTheTuneToTheKeyAndItsChordsAndEndsEachSectionOnTheChord) {
  const sound::Score score = compose(kPiece);
  EXPECT_TRUE(score.loops);
  EXPECT_FLOAT_EQ(score.seconds, kBars * kBarSteps * kStep);

  const std::vector<Played> tune = played(score, "flute");
  ASSERT_FALSE(tune.empty());
  for (const Played& note : tune) {
    const std::set<int> chord = chordAt(note.step);
    SCOPED_TRACE("step " + std::to_string(note.step));
    // The chord is allowed besides the key because the G sharp of E7 lies outside A minor.
    EXPECT_TRUE(kAMinor.contains(note.pitchClass) || chord.contains(note.pitchClass));
    // G rubs against the G sharp of E7.
    if (chord.contains(8)) EXPECT_NE(note.pitchClass, 7);
  }
  for (const int sectionEnd : {4, 8, 12, 16}) {
    SCOPED_TRACE("section ending at bar " + std::to_string(sectionEnd));
    // Looks for a note that stops exactly on the section's border, so a tune that ends early, with
    // a rest, fails too.
    const auto last = std::ranges::find_if(
        tune, [&](const Played& note) { return note.step + note.steps == sectionEnd * kBarSteps; });
    ASSERT_NE(last, tune.end());
    // The border step already belongs to the next section, hence the step before it: for bar 4
    // that is 31, in the E7 that closes A.
    EXPECT_TRUE(chordAt(sectionEnd * kBarSteps - 1).contains(last->pitchClass));
  }
}

TEST(Compose, VariesASectionWhereItReturnsButKeepsItsOpening) {
  const sound::Score score = compose(kPiece);
  const auto barsOf = [&](int firstBar, int bars) {
    std::vector<std::tuple<int, int, int>> notes;
    for (const Played& note : played(score, "flute")) {
      // Counts steps from the first bar asked for, so that passages from different places in the
      // piece can be compared.
      const int step = note.step - firstBar * kBarSteps;
      if (step >= 0 && step < bars * kBarSteps) notes.emplace_back(step, note.steps, note.pitchClass);
    }
    return notes;
  };
  // A' starts at bar 4 and A'' at bar 12, counted from 0. Their first bar must match that of A,
  // but the four bars as a whole must not.
  for (const int again : {4, 12}) {
    EXPECT_EQ(barsOf(0, 1), barsOf(again, 1));
    EXPECT_NE(barsOf(0, 4), barsOf(again, 4));
  }
  EXPECT_NE(barsOf(4, 4), barsOf(12, 4));
  EXPECT_NE(barsOf(0, 4), barsOf(8, 4));
  // The harmony plays in A' alone.
  const std::vector<Played> harmony = played(score, "reed");
  ASSERT_FALSE(harmony.empty());
  // Dividing the step by 8 gives the bar, and that by 4 the section, so 1 stands for steps 32 to
  // 63.
  EXPECT_TRUE(std::ranges::all_of(harmony, [](const Played& note) { return note.step / kBarSteps / 4 == 1; }));
}

TEST(Compose, LeadsItsBassBackIntoTheFirstChordAndFillsTheLastBarOfASection) {
  const sound::Score score = compose(kPiece);
  const std::vector<Played> bass = played(score, "bass");
  ASSERT_FALSE(bass.empty());
  // "a" before the E7 that the loop starts with again: D sharp.
  EXPECT_EQ(bass.back().step, kBars * kBarSteps - 2);
  EXPECT_EQ(bass.back().pitchClass, 3);
  // In the first half of B's third bar, before the E7 of its second half: D sharp too.
  EXPECT_EQ(std::ranges::find(bass, 10 * kBarSteps + 2, &Played::step)->pitchClass, 3);

  // The beat has four strokes to a bar and its fill eight, and the fill takes the place of the
  // beat in every fourth bar.
  std::vector<int> strokes(kBars);
  for (const Played& note : played(score, "drum")) ++strokes[note.step / kBarSteps];
  EXPECT_EQ(strokes, (std::vector<int>{4, 4, 4, 8, 4, 4, 4, 8, 4, 4, 4, 8, 4, 4, 4, 8}));
}

TEST(Compose, WritesTheSameNotesEveryTime) {
  const sound::Score first = compose(kPiece);
  const sound::Score second = compose(kPiece);
  // Ends the test on a difference in length, since the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(first.notes.size(), second.notes.size());
  for (size_t index = 0; index < first.notes.size(); ++index) {
    // Compares floats exactly on purpose: two runs over the same text must agree to the last bit,
    // not just closely.
    EXPECT_EQ(first.notes[index].fromHertz, second.notes[index].fromHertz);
    EXPECT_EQ(first.notes[index].level, second.notes[index].level);
    EXPECT_EQ(first.notes[index].start, second.notes[index].start);
  }
}

TEST(Compose, RefusesAPieceThatItCannotPlayAndSaysWhere) {
  const struct {
    // The start of the line to swap out. It must match a line of kPiece, spaces included, because
    // the search result is used without a check; the first match is taken.
    std::string replaced;
    std::string line;
    std::string message;
  } cases[] = {
      {"  key", "  key A lydian", "a key is a tonic and a scale in:   key A lydian"},
      {"  section  A", "  section  A  Am Hm", "no such chord: Hm in:   section  A  Am Hm"},
      {"  section  A", "  section  A  Am D,G,C", "a bar holds one chord or two"},
      {"  motif    A", "  motif    A  0 . 2", "section A needs a motif of one bar in the piece test"},
      {"  motif    A", "  motif    A  . 0 2 4 - 2 1 .", "section A has a motif that starts with a rest"},
      {"  rhythm   B", "  rhythm   B  x x y . x - x x", "has a rhythm step that is not x, - or .: y"},
      {"  form", "  form A C", "the form has C but no section C in the piece test"},
      {"  melody", "  melody   flute  0.5  E4 A4", "a melody needs an octave of room"},
      {"  melody", "  melody   lute  0.5  E4 E6", "no such instrument: lute in:"},
      {"  melody", "  harmony  flute  0.5  2", "the piece has no melody"},
      {"  harmony", "  harmony  reed  0.3  -2  in D", "the form has no section D"},
      {"  bass", "  bass  bass  0.5  E2  1 . 5 . 1 .", "a pattern of 6 steps does not fill its bars"},
      {"  bass", "  bass  bass  0.5  E2  1 . 5 . 1 . x .", "unexpected step: x"},
      {"  beat", "  beat  drum  0.5  C3  X . x . X . x .  fill X x", "a pattern of 2 steps does not fill its bars"},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.line);
    // Each case gets a fresh copy, so just one line differs from a piece that is accepted.
    std::vector<std::string> lines = kPiece;
    *std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(mistake.replaced); }) =
        mistake.line;
    try {
      compose(lines);
      // Reached only when nothing was thrown. It does not end the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      // The expected message need only be a part of the error's text.
      EXPECT_NE(std::string(error.what()).find(mistake.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
