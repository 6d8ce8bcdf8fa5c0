/*
 * Turns a score into finished samples by passing one buffer through fixed steps: notes, echoes,
 * folding of a loop's tail, loudness, trimming. Folding precedes levelling because the folded tail
 * changes the loudness and the peaks, and trimming comes last so that its threshold applies to the
 * final level.
 */
#include "tools/sound/Mix.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

/// The root mean square of a sound's loudest tenth of a second.
constexpr float kCommonLoudness = 0.16F;
/// Leaves room for the overshoot that MP3 adds.
constexpr float kHighestPeak = 0.75F;
constexpr float kInaudible = 0.001F;
constexpr float kRoomSeconds = 0.5F;

size_t samplesIn(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

Samples playNotes(const Score& score) {
  Samples samples(samplesIn(score.seconds));
  for (unsigned seed = 1; const Note& note : score.notes) {
    // A seed for each note keeps their noises from being identical, yet repeats them from run to
    // run.
    const Samples tone = note.instrument->play(note.fromHertz, note.toHertz, note.length, seed++);
    const size_t start = samplesIn(note.start);
    // A release may ring past the score's length, so the buffer grows to hold it.
    samples.resize(std::max(samples.size(), start + tone.size()));
    for (size_t index = 0; index < tone.size(); ++index) samples[start + index] += note.level * tone[index];
  }
  return samples;
}

/// Adds echoes whose delays share no factor, each duller than the last.
void addRoom(Samples& samples) {
  constexpr float kWetness = 0.07F;
  constexpr float kFeedback = 0.6F;
  samples.resize(samples.size() + samplesIn(kRoomSeconds));
  // Each delay line is fed from this copy, so that it doesn't echo the lines before it.
  const Samples dry = samples;
  for (const size_t delay : {1327, 1663, 1901, 2243}) {
    Samples line(delay);
    float dulled = 0;
    for (size_t index = 0; index < dry.size(); ++index) {
      // Holds what was stored `delay` samples ago, zero on the first round, and must be read
      // before it is overwritten.
      float& slot = line[index % delay];
      dulled = std::lerp(dulled, slot, 0.5F);
      samples[index] += kWetness * dulled;
      slot = dry[index] + kFeedback * dulled;
    }
  }
}

void foldIntoLoop(Samples& samples, size_t period) {
  // The remainder also wraps a tail longer than the loop: with a period of 100, sample 250 lands
  // on 50.
  for (size_t index = period; index < samples.size(); ++index) samples[index % period] += samples[index];
  samples.resize(period);
}

float loudnessOf(const Samples& samples) {
  const size_t window = samplesIn(0.1F);
  double energy = 0;
  double most = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += samples[index] * samples[index];
    // Dropping the sample that leaves the window keeps a running sum, instead of adding up 4410
    // samples at each position.
    if (index >= window) energy -= samples[index - window] * samples[index - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void level(Samples& samples, float decibels) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const float wanted = kCommonLoudness * std::pow(10.0F, decibels / 20) / loudnessOf(samples);
  // The peak limit wins over the wanted loudness, so a sound with sharp peaks may end up quieter
  // than asked.
  const float gain = std::min(wanted, kHighestPeak / std::max(highest, -lowest));
  for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples mix(const Score& score) {
  Samples samples = playNotes(score);
  addRoom(samples);
  if (score.loops) foldIntoLoop(samples, samplesIn(score.seconds));
  level(samples, score.decibels);
  while (!score.loops && !samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  return samples;
}

}  // namespace sound
