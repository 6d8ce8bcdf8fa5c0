#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound that a device has made ready to play.
class Sound {
 public:
  virtual ~Sound() = default;
};

/// Names one playing effect; never 0.
using EffectId = unsigned;

/// Plays one piece of music and any number of effects. It keeps a sound alive while it plays.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// `bytes` is the content of the file `name`. For what is no sound, a device that decodes at once returns null;
  /// one that decodes later logs the file as missing and plays nothing.
  virtual std::shared_ptr<Sound> loadMusic(const std::string& name, std::string bytes) = 0;
  virtual std::shared_ptr<Sound> loadEffect(const std::string& name, std::string bytes) = 0;

  virtual void playMusic(std::shared_ptr<Sound> music, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicPaused(bool paused) = 0;

  virtual void playEffect(EffectId id, std::shared_ptr<Sound> effect, bool loop) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;

  /// Each from 0 to 1; they apply to what is playing too.
  virtual void setVolumes(float music, float effects) = 0;
};

}  // namespace engine
