/*
 * Stands in for the audio output by keeping names instead of sound. The load methods wrap a file
 * name in a NamedSound, and the play methods read it back into the lists that the queries search.
 */
#include "tests/support/rig/SoundRecord.h"

#include <algorithm>

namespace test {
namespace {

struct NamedSound : engine::Sound {
  explicit NamedSound(std::string file) : name(std::move(file)) {}
  std::string name;
};

// The unchecked cast holds because both load methods create a NamedSound.
const std::string& nameOf(const engine::Sound& sound) { return static_cast<const NamedSound&>(sound).name; }

}  // namespace

int SoundRecord::count(std::string_view name) const {
  return static_cast<int>(
      std::ranges::count_if(_effects, [name](const std::string& file) { return file.find(name) != file.npos; }));
}

int SoundRecord::countHeard(std::string_view name) const {
  int heard = 0;
  for (size_t index = 0; index < _effects.size(); ++index) {
    // `_heard` runs parallel to `_effects`, one entry for each start, so the two must grow and be
    // cleared together.
    heard += _heard[index] && _effects[index].find(name) != std::string::npos;
  }
  return heard;
}

std::vector<std::string> SoundRecord::loops() const {
  std::vector<std::string> names;
  for (const auto& [id, name] : _loops) names.push_back(name);
  return names;
}

std::shared_ptr<engine::Sound> SoundRecord::loadMusic(const std::string& name, std::string) {
  return std::make_shared<NamedSound>(name);
}

std::shared_ptr<engine::Sound> SoundRecord::loadEffect(const std::string& name, std::string) {
  return std::make_shared<NamedSound>(name);
}

void SoundRecord::playMusic(std::shared_ptr<engine::Sound> music, bool) {
  _music = nameOf(*music);
  // New music starts unpaused, even if the previous piece was paused.
  _musicPaused = false;
}

void SoundRecord::playEffect(engine::EffectId id, std::shared_ptr<engine::Sound> effect, bool loop) {
  _effects.push_back(nameOf(*effect));
  // The volume is noted at the start of the effect; later changes do not alter the entry.
  _heard.push_back(_effectsVolume > 0);
  if (loop) _loops[id] = _effects.back();
}

}  // namespace test
