/*
 * Renders single notes by adding up decaying sine waves and filtered noise. A fixed table holds
 * the timbres; find() hands out pointers into it, which stay valid for the whole run, and play()
 * computes one note from such an entry. The noise passes through a filter whose state belongs to
 * that one note, so notes can be rendered in any order, and the same arguments give the same
 * samples.
 */
#include "tools/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kVibratoHertz = 5.5F;
// Below half the sample rate of 44100, above which a sine wave would fold back as a false lower
// tone.
constexpr float kHighestHertz = 16000;
// A decay in seconds so slow that a partial hardly fades within a note: after 2 seconds exp(-2 /
// 99) is still 0.98.
constexpr float kHeld = 99;

// clang-format off
const Instrument kInstruments[] = {
    // name     attack  release  partials                                                                noise            vibrato
    {"bell",    0.002F, 0.7F,  {{1, 1, 0.7F}, {2, 0.35F, 0.4F}, {3.01F, 0.2F, 0.2F}, {4.2F, 0.1F, 0.1F}}},
    {"coin",    0.001F, 0.25F, {{1, 1, 0.18F}, {1.006F, 0.5F, 0.2F}, {2.76F, 0.3F, 0.07F}, {5.4F, 0.1F, 0.03F}}},
    {"marimba", 0.002F, 0.2F,  {{1, 1, 0.28F}, {4, 0.3F, 0.05F}, {10, 0.06F, 0.015F}}},
    {"wood",    0.001F, 0.04F, {{1, 1, 0.03F}, {2.6F, 0.4F, 0.012F}},                                    {3, 0.4F, 0.006F}},
    {"pluck",   0.002F, 0.3F,  {{1, 1, 0.5F}, {2, 0.6F, 0.3F}, {3, 0.4F, 0.18F}, {4, 0.25F, 0.1F}, {6, 0.12F, 0.05F}}},
    {"keys",    0.004F, 0.15F, {{1, 1, 0.9F}, {2, 0.3F, 0.5F}, {3, 0.08F, 0.3F}, {7, 0.04F, 0.04F}}},
    {"steel",   0.006F, 0.25F, {{1, 1, 0.35F}, {2, 0.7F, 0.3F}, {3.02F, 0.3F, 0.2F}, {4.03F, 0.15F, 0.1F}}},
    {"flute",   0.04F,  0.12F, {{1, 1, kHeld}, {2, 0.15F, kHeld}, {3, 0.05F, kHeld}},                    {2, 0.08F, 0.3F}, 0.005F},
    {"reed",    0.025F, 0.08F, {{1, 0.8F, kHeld}, {1.004F, 0.4F, kHeld}, {2, 0.3F, kHeld}, {3, 0.4F, kHeld}, {5, 0.15F, kHeld}}, {}, 0.002F},
    {"brass",   0.02F,  0.12F, {{1, 0.8F, 4}, {2, 0.6F, 3}, {3, 0.45F, 2}, {4, 0.3F, 1}, {5, 0.18F, 0.6F}, {6, 0.1F, 0.4F}}, {}, 0.003F},
    {"pad",     0.25F,  0.5F,  {{0.997F, 0.6F, kHeld}, {1.003F, 0.6F, kHeld}, {2, 0.2F, kHeld}, {3, 0.06F, kHeld}}},
    {"bass",    0.006F, 0.08F, {{1, 1, 0.7F}, {2, 0.55F, 0.4F}, {3, 0.25F, 0.2F}}},
    {"sine",    0.004F, 0.05F, {{1, 1, kHeld}}},
    {"gong",    0.01F,  1.5F,  {{1, 1, 1.5F}, {1.48F, 0.6F, 1.2F}, {2.09F, 0.5F, 1}, {2.74F, 0.35F, 0.8F}, {3.9F, 0.2F, 0.6F}}, {8, 0.15F, 0.5F}},
    {"drum",    0.001F, 0.12F, {{1, 1, 0.11F}, {1.6F, 0.3F, 0.05F}},                                     {6, 0.5F, 0.015F}},
    {"shaker",  0.003F, 0.04F, {},                                                                       {1, 1, 0.035F}},
    {"crash",   0.002F, 0.6F,  {},                                                                       {1, 1, 0.35F}},
    {"wind",    0.2F,   0.4F,  {},                                                                       {1, 1, kHeld}},
};
// clang-format on

/// Passes a broad band around a frequency that may change with every sample.
class BandFilter {
 public:
  // Each call builds on the state left by the one before, so it must run once for each sample, in
  // order. The frequency must be above zero, because the result is divided by the root of the
  // tuning.
  float next(float input, float hertz) {
    // The cap of 0.16 of the sample rate, 7056 Hz, keeps the tuning just under 1, where this
    // feedback stays stable. Noise at 8 times a note of 1000 Hz is therefore centred on 7056 Hz.
    const float tuning = 2 * std::sin(static_cast<float>(kTurn / 2) * std::min(hertz / kSampleRate, 0.16F));
    _low += tuning * _band;
    _band += tuning * (input - _low - _band);
    // A low band holds less of the noise, and would otherwise be much quieter.
    return _band / std::sqrt(tuning);
  }

 private:
  float _low = 0;
  float _band = 0;
};

}  // namespace

const Instrument* Instrument::find(std::string_view name) {
  const Instrument* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

Samples Instrument::play(float fromHertz, float toHertz, float seconds, unsigned noiseSeed) const {
  Samples samples(static_cast<size_t>((seconds + release) * kSampleRate));
  std::mt19937 random(noiseSeed);
  BandFilter filter;
  double turns = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    const float time = static_cast<float>(index) / kSampleRate;
    const float wobble = 1 + vibrato * std::sin(static_cast<float>(kTurn) * kVibratoHertz * time);
    // The glide is even in pitch, not in hertz: from 220 to 880 it passes 440 halfway. After the
    // note's end it stays on the target through the release.
    const float hertz = fromHertz * std::pow(toHertz / fromHertz, std::min(time / seconds, 1.0F)) * wobble;
    // The phase is summed sample by sample because the frequency keeps changing; multiplying the
    // time by the current frequency would make the wave jump.
    turns += hertz / kSampleRate;

    float value = 0;
    for (const Partial& partial : partials) {
      if (hertz * partial.multiple > kHighestHertz) continue;
      const double phase = turns * partial.multiple;
      // Only the fraction of a turn goes into the sine, so the conversion to float loses no
      // precision late in a long note.
      value += partial.level * std::exp(-time / partial.decay) *
               std::sin(static_cast<float>(kTurn * (phase - std::floor(phase))));
    }
    if (noise.level > 0) {
      // Maps the generator's 32 bits onto -1 to 1.
      const float white = static_cast<float>(random()) / 0x1p31F - 1;
      value += noise.level * std::exp(-time / noise.decay) * filter.next(white, hertz * noise.multiple);
    }

    // Stays at 1 until the note ends, then falls in a line to 0 over the release. Squared below,
    // it is 0.25 halfway through.
    const float fade = std::min(1 - (time - seconds) / release, 1.0F);
    samples[index] = value * std::min(time / attack, 1.0F) * fade * fade;
  }
  return samples;
}

}  // namespace sound
