#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/backend/AudioDevice.h"

namespace engine {

/// Music and sound effects by file name; each file is read once. Without a device it is silent.
class Audio {
 public:
  static Audio* getInstance();

  /// Replaces the music that is playing.
  void playMusic(const std::string& file, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  EffectId playEffect(const std::string& file, bool loop = false);
  void stopEffect(EffectId id);
  void stopAllEffects();

  /// From 0 to 1.
  float musicVolume() const { return _musicVolume; }
  void setMusicVolume(float volume);
  float effectsVolume() const { return _effectsVolume; }
  void setEffectsVolume(float volume);

  /// Forgets the sounds that are not playing.
  void removeUnused();
  /// Stops everything and gives up the device.
  void shutDown();

 private:
  using Sounds = std::unordered_map<std::string, std::shared_ptr<Sound>>;
  using Loader = std::shared_ptr<Sound> (AudioDevice::*)(const std::string&, std::string);

  static std::shared_ptr<Sound> load(Sounds& cache, Loader loader, const std::string& file);

  Sounds _music;
  Sounds _effects;
  EffectId _lastEffect = 0;
  float _musicVolume = 1;
  float _effectsVolume = 1;
};

}  // namespace engine
