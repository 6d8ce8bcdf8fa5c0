/*
 * Plays WAV files of a constant level through MixerAudio and reads the mix back from the file that
 * SDL's disk driver writes. As each sound adds its level times its volume, one number in the
 * output tells which sounds are playing and how loud. Failures are read from the captured log
 * instead.
 */
#include "platform/desktop/audio/MixerAudio.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Samples = std::vector<int16_t>;

// Counts the values of both channels together: 1500 stereo frames, or 6000 bytes.
constexpr int kLoopSamples = 3000;

/// A stereo WAV file that holds one level throughout, so that any gap shows as a change.
std::string tone(int16_t level) {
  std::string file;
  // Appends the raw bytes of each value, so the type of an argument sets the width of its field: a
  // plain number takes four bytes, an int16_t two. WAV wants the low byte first, as the host must
  // store it.
  const auto add = [&file](auto... values) { (file.append(reinterpret_cast<char*>(&values), sizeof values), ...); };
  file += "RIFF";
  add(36 + 2 * kLoopSamples);
  file += "WAVEfmt ";
  add(16, int16_t{1}, int16_t{2}, 44100, 4 * 44100, int16_t{4}, int16_t{16});
  file += "data";
  add(2 * kLoopSamples);
  for (int count = 0; count < kLoopSamples; ++count) add(level);
  return file;
}

/// The mixer plays into a file in place of a sound card.
class Mixer : public testing::Test {
 protected:
  Mixer() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
  }

  Samples output() const {
    const std::string bytes = folder.read("out.raw");
    Samples samples(bytes.size() / sizeof(int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  /// Whether the output comes to hold `level`, unbroken, through several turns of a loop.
  bool settlesAt(int16_t level) const {
    return test::eventually([&] {
      // Counts back from the newest sample, so older levels do not matter; the run must exceed
      // 12000 samples.
      const Samples samples = output();
      return std::find_if(samples.rbegin(), samples.rend(), [level](int16_t sample) { return sample != level; }) -
                 samples.rbegin() >
             4 * kLoopSamples;
    });
  }

  test::TempFolder folder;
  test::LogCapture log;
};

TEST_F(Mixer, LoopsWithoutAGapAndObeysVolumesPausesAndStops) {
  desktop::MixerAudio audio;
  audio.playMusic(audio.loadMusic("music.wav", tone(1024)), true);
  ASSERT_TRUE(settlesAt(1024));

  audio.playEffect(1, audio.loadEffect("first.wav", tone(256)), true);
  audio.playEffect(2, audio.loadEffect("second.wav", tone(64)), true);
  audio.setVolumes(0.5, 0.25);
  // 1024 x 0.5 for the music, then 256 x 0.25 and 64 x 0.25 for the effects.
  ASSERT_TRUE(settlesAt(512 + 64 + 16));

  audio.stopEffect(1);
  audio.setMusicPaused(true);
  ASSERT_TRUE(settlesAt(16));

  audio.stopAllEffects();
  audio.setMusicPaused(false);
  audio.playEffect(3, audio.loadEffect("once.wav", tone(400)), false);
  ASSERT_TRUE(settlesAt(512));
  // The single effect adds 400 x 0.25 = 100 to the music for exactly its own length. It has ended
  // by now, since the output has settled at 512.
  EXPECT_EQ(std::ranges::count(output(), 512 + 100), kLoopSamples);
}

TEST_F(Mixer, LogsFilesThatAreNoSound) {
  {
    desktop::MixerAudio audio;
    audio.playMusic(audio.loadMusic("music.mp3", "not a sound"), true);
    audio.playEffect(1, audio.loadEffect("effect.mp3", "not a sound"), false);
  }
  EXPECT_THAT(log.lines(), testing::ElementsAre("error:missing sound music.mp3", "error:missing sound effect.mp3"));
}

TEST_F(Mixer, IsSilentWithoutASoundCard) {
  // Replaces the driver that the fixture chose, and must do so before the mixer is made.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  {
    desktop::MixerAudio audio;
    audio.playMusic(audio.loadMusic("music.wav", tone(1)), true);
    audio.playEffect(1, audio.loadEffect("effect.wav", tone(1)), false);
  }
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::StartsWith("Playing without sound")));
}

}  // namespace
