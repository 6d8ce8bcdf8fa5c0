#pragma once

#include <array>

#include "platform/desktop/audio/SerialWorker.h"
#include "platform/engine/backend/AudioDevice.h"

namespace desktop {

/// Plays through SDL_mixer, or stays silent where there is no sound card. Opening the card and decoding both take
/// longer than a frame, so all of it happens on a thread of its own, which also logs the files that are no sound.
class MixerAudio : public engine::AudioDevice {
 public:
  MixerAudio();
  ~MixerAudio() override;

  std::shared_ptr<engine::Sound> loadMusic(const std::string& name, std::string bytes) override;
  std::shared_ptr<engine::Sound> loadEffect(const std::string& name, std::string bytes) override;

  void playMusic(std::shared_ptr<engine::Sound> music, bool loop) override;
  void stopMusic() override;
  void setMusicPaused(bool paused) override;

  void playEffect(engine::EffectId id, std::shared_ptr<engine::Sound> effect, bool loop) override;
  void stopEffect(engine::EffectId id) override;
  void stopAllEffects() override;

  void setVolumes(float music, float effects) override;

 private:
  static constexpr int kChannelCount = 32;

  /// The effect that a channel played last.
  struct Voice {
    engine::EffectId id = 0;
    std::shared_ptr<engine::Sound> sound;
  };

  void open();
  void close();
  /// Runs `command` on the worker, unless there is no card.
  void post(std::function<void()> command);

  // The worker's alone.
  bool _isOpen = false;
  std::shared_ptr<engine::Sound> _music;
  std::array<Voice, kChannelCount> _voices;

  // Last, so that it has finished before the rest goes.
  SerialWorker _worker;
};

}  // namespace desktop
