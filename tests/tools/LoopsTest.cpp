// The built loops, decoded and played as the game decodes and plays them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <numbers>
#include <sstream>

#include "tools/sound/Mp3.h"
#include "tools/sound/Score.h"

namespace {

using Decoded = std::vector<int16_t>;

constexpr int kRate = sound::kSampleRate;
constexpr int kFullScale = 32768;
constexpr float kShortestLoopSeconds = 30;
/// Quieter than this, a stretch at the seam is heard as a gap.
constexpr int kNearSilence = kFullScale / 1024;
constexpr int kLongestQuietSamples = kRate / 200;
/// The steps next to the seam that its own step is measured against, on each side. A step that stands out this far
/// above their root mean square is heard as a click.
constexpr int kNeighbourhood = 256;
constexpr double kClickFactor = 3;
constexpr int kMostDcJump = kFullScale / 200;
constexpr int kHighestPeak = kFullScale * 97 / 100;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The mixer as the game opens it, playing into no file as fast as it can.
class Mixer {
 public:
  Mixer() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0)
      throw std::runtime_error(std::string("no mixer: ") + SDL_GetError());
    // SDL_LockAudio names the device of the older interface, which the mixer does not open; its own is the only one
    // that plays.
    for (SDL_AudioDeviceID device = 2; device < 2 + kDevicesTried && _device == 0; ++device) {
      if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) _device = device;
    }
    if (_device == 0) throw std::runtime_error("the mixer plays on no device");
    Mix_SetPostMix(&Mixer::listen, this);
  }
  ~Mixer() {
    // The mixer keeps its hook when it closes, and would call it on this object when it opens again.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_Quit();
  }

  /// The left channel of a whole sound, loaded as the game loads an effect.
  Decoded decode(const std::string& mp3) const {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_TRUE);
    if (!chunk) return {};
    Decoded left(chunk->alen / 4);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    for (size_t index = 0; index < left.size(); ++index) left[index] = samples[2 * index];
    Mix_FreeChunk(chunk);
    return left;
  }

  /// What the mixer plays of a looping piece of music from `seconds` on.
  Decoded playLooped(const std::string& mp3, double seconds, size_t count) {
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_TRUE);
    if (!music) return {};
    // The mixer plays from the position on only once it is let go, and all that it plays from there is heard, however
    // long this thread waits to be run.
    SDL_LockAudioDevice(_device);
    _heard.clear();
    Mix_PlayMusic(music, -1);
    Mix_SetMusicPosition(seconds);
    _listening = true;
    SDL_UnlockAudioDevice(_device);
    bool played = false;
    {
      // The patience only ends a run in which the mixer has stopped playing.
      std::unique_lock lock(_mutex);
      played = _played.wait_for(lock, std::chrono::minutes(1), [&] { return _heard.size() >= count; });
    }
    SDL_LockAudioDevice(_device);
    _listening = false;
    Mix_HaltMusic();
    SDL_UnlockAudioDevice(_device);
    Mix_FreeMusic(music);
    if (!played) return {};
    _heard.resize(count);
    return _heard;
  }

 private:
  static void listen(void* self, Uint8* stream, int length) {
    auto& mixer = *static_cast<Mixer*>(self);
    if (!mixer._listening) return;
    {
      const std::lock_guard lock(mixer._mutex);
      const auto* samples = reinterpret_cast<const int16_t*>(stream);
      for (int index = 0; index < length / 2; index += 2) mixer._heard.push_back(samples[index]);
    }
    mixer._played.notify_all();
  }

  static constexpr SDL_AudioDeviceID kDevicesTried = 8;
  SDL_AudioDeviceID _device = 0;
  std::mutex _mutex;
  std::condition_variable _played;
  bool _listening = false;
  Decoded _heard;
};

/// What is heard where a loop runs from its end into its start again.
struct Seam {
  double seconds = 0;
  /// Near-silent samples at the end and at the start.
  int quietEnd = 0;
  int quietStart = 0;
  /// From the last sample to the first, and the root mean square of the steps near them.
  int step = 0;
  double nearbyStep = 0;
  /// Between the means of the last second and of the first.
  int dcJump = 0;
  int peak = 0;
};

Seam seamOf(const Decoded& samples) {
  Seam seam{.seconds = static_cast<double>(samples.size()) / kRate};
  const int size = static_cast<int>(samples.size());
  if (size < 2 * kRate) return seam;
  const auto quiet = [](int16_t sample) { return std::abs(sample) < kNearSilence; };
  seam.quietEnd = static_cast<int>(std::find_if_not(samples.rbegin(), samples.rend(), quiet) - samples.rbegin());
  seam.quietStart = static_cast<int>(std::find_if_not(samples.begin(), samples.end(), quiet) - samples.begin());
  const auto at = [&](int index) { return static_cast<int>(samples[(index + size) % size]); };
  seam.step = std::abs(at(0) - at(-1));
  double squares = 0;
  for (int index = 1; index <= kNeighbourhood; ++index) {
    squares += std::pow(at(index) - at(index - 1), 2) + std::pow(at(-index - 1) - at(-index), 2);
  }
  seam.nearbyStep = std::sqrt(squares / (2 * kNeighbourhood));
  double endSum = 0;
  double startSum = 0;
  for (int index = 0; index < kRate; ++index) {
    startSum += at(index);
    endSum += at(-1 - index);
  }
  seam.dcJump = static_cast<int>(std::lround(std::abs(endSum - startSum) / kRate));
  for (const int16_t sample : samples) seam.peak = std::max(seam.peak, std::abs(static_cast<int>(sample)));
  return seam;
}

/// What is wrong with a loop that should last `samples` samples, one word for each fault.
std::vector<std::string> faultsOf(const Decoded& decoded, size_t samples) {
  const Seam seam = seamOf(decoded);
  std::vector<std::string> faults;
  if (decoded.size() != samples) faults.push_back("length");
  if (seam.quietEnd + seam.quietStart > kLongestQuietSamples) faults.push_back("gap");
  if (seam.step > kClickFactor * seam.nearbyStep) faults.push_back("click");
  if (seam.dcJump > kMostDcJump) faults.push_back("offset");
  if (seam.peak >= kHighestPeak) faults.push_back("peak");
  return faults;
}

std::string describe(const std::string& name, const Seam& seam) {
  char line[200];
  std::snprintf(line, sizeof line,
                "%-24s %6.2f s  quiet %d+%d samples  seam step %5d, nearby %6.1f  dc jump %3d  peak %5.1f%%",
                name.c_str(), seam.seconds, seam.quietEnd, seam.quietStart, seam.step, seam.nearbyStep, seam.dcJump,
                100.0 * seam.peak / kFullScale);
  return line;
}

struct Loop {
  std::string name;
  size_t samples;
  std::string mp3;
};

/// Every loop of the scores, as the build made it.
std::vector<Loop> builtLoops() {
  std::vector<Loop> loops;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SLOTS_SCORES)) {
    if (entry.path().extension() != ".score") continue;
    std::istringstream text(readFile(entry.path()));
    for (const sound::Score& score : sound::readScores(text)) {
      if (!score.loops) continue;
      const auto samples = static_cast<size_t>(std::lround(score.seconds * kRate));
      const std::filesystem::path built = std::filesystem::path(SLOTS_PACKAGE) /
                                          ("sound_" + entry.path().stem().string()) / "audio" / (score.name + ".mp3");
      loops.push_back({score.name, samples, readFile(built)});
    }
  }
  std::ranges::sort(loops, {}, &Loop::name);
  return loops;
}

TEST(Loops, LastHalfAMinuteAndJoinWithoutAGapOrAClick) {
  Mixer mixer;
  const std::vector<Loop> loops = builtLoops();
  ASSERT_GE(loops.size(), 6U);
  for (const Loop& loop : loops) {
    SCOPED_TRACE(loop.name);
    ASSERT_FALSE(loop.mp3.empty()) << "not built";
    const Decoded decoded = mixer.decode(loop.mp3);
    std::cout << describe(loop.name, seamOf(decoded)) << '\n';
    EXPECT_GE(static_cast<double>(decoded.size()) / kRate, kShortestLoopSeconds);
    EXPECT_EQ(faultsOf(decoded, loop.samples), std::vector<std::string>{});
  }
}

TEST(Loops, PlayOnFromTheirEndIntoTheirStartWithNothingBetween) {
  Mixer mixer;
  for (const Loop& loop : builtLoops()) {
    SCOPED_TRACE(loop.name);
    const Decoded decoded = mixer.decode(loop.mp3);
    ASSERT_GT(decoded.size(), static_cast<size_t>(kRate));
    // Half a second either side of the seam, as the decoder may start a little off where it is sent.
    const size_t before = kRate / 2;
    const Decoded heard = mixer.playLooped(loop.mp3, static_cast<double>(decoded.size() - before) / kRate, 2 * before);
    ASSERT_EQ(heard.size(), 2 * before);
    Decoded expected(decoded.end() - static_cast<long>(2 * before), decoded.end());
    expected.insert(expected.end(), decoded.begin(), decoded.begin() + static_cast<long>(2 * before));

    // The rounding of the mixer may differ by a step or two, and its first buffer may still hold what it decoded
    // before it was sent to the end.
    constexpr int kSlack = 2;
    constexpr size_t kSettled = 4096;
    const auto matchesAt = [&](size_t lag) {
      for (size_t index = kSettled; index < heard.size(); ++index) {
        if (std::abs(heard[index] - expected[index + lag]) > kSlack) return false;
      }
      return true;
    };
    bool matched = false;
    for (size_t lag = before - kRate / 10; lag <= before + kRate / 10 && !matched; ++lag) matched = matchesAt(lag);
    EXPECT_TRUE(matched) << "what is played across the seam is not the end and then the start";
  }
}

/// A tone that fills a loop with whole turns, at a third of full scale.
std::vector<float> tone(size_t samples, double turns) {
  std::vector<float> wave(samples);
  for (size_t index = 0; index < samples; ++index)
    wave[index] = 0.3F * static_cast<float>(std::sin(2 * std::numbers::pi * turns * index / samples));
  return wave;
}

TEST(Loops, TheChecksFindEachFault) {
  Mixer mixer;
  constexpr size_t kSamples = 3 * kRate;
  // 1323 turns in three seconds are 441 Hz.
  const std::vector<float> clean = tone(kSamples, 1323);
  std::vector<float> gap = clean;
  std::fill(gap.end() - kRate / 20, gap.end(), 0.0F);
  const std::vector<float> click = tone(kSamples, 1323.25);
  // Too little to click where the loop starts again, but a thump.
  std::vector<float> offset = clean;
  for (size_t index = kSamples / 2; index < kSamples; ++index) offset[index] += 0.015F;
  std::vector<float> loud = clean;
  for (float& sample : loud) sample *= 3.5F;

  std::string untagged = sound::encodeMp3(clean);
  for (const std::string tag : {"Info", "Xing"}) {
    if (const size_t at = untagged.find(tag); at != std::string::npos) untagged.replace(at, 4, "none");
  }

  const struct {
    std::string name;
    std::string mp3;
    std::vector<std::string> faults;
  } cases[] = {
      {"clean", sound::encodeMp3(clean), {}},           {"silent end", sound::encodeMp3(gap), {"gap"}},
      {"cut tone", sound::encodeMp3(click), {"click"}}, {"raised half", sound::encodeMp3(offset), {"offset"}},
      {"too loud", sound::encodeMp3(loud), {"peak"}},   {"no length header", untagged, {"length", "gap"}},
  };
  for (const auto& fixture : cases) {
    SCOPED_TRACE(fixture.name);
    const Decoded decoded = mixer.decode(fixture.mp3);
    std::cout << describe(fixture.name, seamOf(decoded)) << '\n';
    EXPECT_EQ(faultsOf(decoded, kSamples), fixture.faults);
  }
}

}  // namespace
