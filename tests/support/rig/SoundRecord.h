#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/backend/AudioDevice.h"

namespace test {

/// An audio device that plays nothing and remembers everything, by file name, and whether the effects could be heard.
class SoundRecord : public engine::AudioDevice {
 public:
  /// The effects started so far, oldest first.
  const std::vector<std::string>& effects() const { return _effects; }
  /// How many of them have `name` somewhere in their path.
  int count(std::string_view name) const;
  /// How many of those were started while the effects' volume was above nothing.
  int countHeard(std::string_view name) const;
  void clear() {
    _effects.clear();
    _heard.clear();
  }
  /// The looping effects that have not been stopped.
  std::vector<std::string> loops() const;
  /// The music that is on; empty while there is none or it is paused.
  std::string music() const { return _musicPaused ? "" : _music; }

 private:
  std::shared_ptr<engine::Sound> loadMusic(const std::string& name, std::string bytes) override;
  std::shared_ptr<engine::Sound> loadEffect(const std::string& name, std::string bytes) override;
  void playMusic(std::shared_ptr<engine::Sound> music, bool loop) override;
  void stopMusic() override { _music.clear(); }
  void setMusicPaused(bool paused) override { _musicPaused = paused; }
  void playEffect(engine::EffectId id, std::shared_ptr<engine::Sound> effect, bool loop) override;
  void stopEffect(engine::EffectId id) override { _loops.erase(id); }
  void stopAllEffects() override { _loops.clear(); }
  void setVolumes(float, float effects) override { _effectsVolume = effects; }

  std::vector<std::string> _effects;
  std::vector<bool> _heard;
  float _effectsVolume = 1;
  std::map<engine::EffectId, std::string> _loops;
  std::string _music;
  bool _musicPaused = false;
};

}  // namespace test
