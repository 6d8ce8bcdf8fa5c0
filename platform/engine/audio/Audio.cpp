/*
 * Plays sounds by file name on the host's device and does nothing if there is none. Playing goes
 * through load(), which caches each result under its file name. Volumes are stored here too, so
 * they can be read back without a device.
 */
#include "platform/engine/audio/Audio.h"

#include "platform/engine/backend/Backend.h"
#include "platform/engine/base/Immortal.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/Missing.h"

namespace engine {
namespace {

AudioDevice* device() { return backend().audio.get(); }

}  // namespace

Audio* Audio::getInstance() {
  static Immortal<Audio> instance;
  return instance.get();
}

void Audio::playMusic(const std::string& file, bool loop) {
  // If the file cannot be loaded, the current music plays on.
  if (auto music = load(_music, &AudioDevice::loadMusic, file)) device()->playMusic(std::move(music), loop);
}

void Audio::stopMusic() {
  if (device()) device()->stopMusic();
}

void Audio::pauseMusic() {
  if (device()) device()->setMusicPaused(true);
}

void Audio::resumeMusic() {
  if (device()) device()->setMusicPaused(false);
}

EffectId Audio::playEffect(const std::string& file, bool loop) {
  // Counting up first makes the first id 1. A silent or failed effect uses up an id too.
  const EffectId id = ++_lastEffect;
  if (auto effect = load(_effects, &AudioDevice::loadEffect, file)) device()->playEffect(id, std::move(effect), loop);
  return id;
}

void Audio::stopEffect(EffectId id) {
  if (device()) device()->stopEffect(id);
}

void Audio::stopAllEffects() {
  if (device()) device()->stopAllEffects();
}

void Audio::setMusicVolume(float volume) {
  _musicVolume = volume;
  if (device()) device()->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::setEffectsVolume(float volume) {
  _effectsVolume = volume;
  if (device()) device()->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::removeUnused() {
  for (Sounds* cache : {&_music, &_effects}) {
    // A count of 1 means that only the cache holds the sound. Failed loads count 0 and go as well,
    // so their files are tried again.
    std::erase_if(*cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
}

void Audio::shutDown() {
  stopMusic();
  stopAllEffects();
  // The cached sounds are released before the device that made them.
  _music.clear();
  _effects.clear();
  backend().audio.reset();
}

std::shared_ptr<Sound> Audio::load(Sounds& cache, Loader loader, const std::string& file) {
  if (!device()) return nullptr;
  // A new entry starts as null and stays so on failure, so a missing file is read and logged once,
  // not at every play.
  const auto [entry, isNew] = cache.try_emplace(file);
  if (isNew) {
    std::string bytes = FileUtils::getInstance()->getStringFromFile(file);
    if (!bytes.empty()) entry->second = (device()->*loader)(file, std::move(bytes));
    if (!entry->second) logMissing("sound", file);
  }
  return entry->second;
}

}  // namespace engine
