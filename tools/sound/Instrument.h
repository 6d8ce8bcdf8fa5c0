#pragma once

#include <string_view>
#include <vector>

namespace sound {

/// The rate at which the game mixes; a loop at any other would click where it is resampled.
inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// One sine wave of a tone.
struct Partial {
  /// Of the note's frequency.
  float multiple;
  float level;
  /// Seconds in which it falls to a third.
  float decay;
};

/// A timbre: a few decaying sine waves, and noise filtered around the note's pitch.
struct Instrument {
  std::string_view name;
  /// Seconds to swell, and to die away once the note has ended.
  float attack;
  float release;
  std::vector<Partial> partials;
  Partial noise{};
  /// As a fraction of the frequency.
  float vibrato = 0;

  /// Null when there is none of that name.
  static const Instrument* find(std::string_view name);

  /// A note that glides from one frequency to another, with its release.
  Samples play(float fromHertz, float toHertz, float seconds, unsigned noiseSeed) const;
};

}  // namespace sound
