/*
 * Stores an on/off choice in the user settings and applies it as a volume of 1 or 0 through the
 * setter that each factory supplies.
 */
#include "game/flow/AudioSwitch.h"

#include "platform/engine/app/UserSettings.h"
#include "platform/engine/audio/Audio.h"

AudioSwitch AudioSwitch::music() {
  return {"music_on", [](float volume) { engine::Audio::getInstance()->setMusicVolume(volume); }};
}

AudioSwitch AudioSwitch::sound() {
  return {"sound_on", [](float volume) { engine::Audio::getInstance()->setEffectsVolume(volume); }};
}

// A choice never stored counts as on.
bool AudioSwitch::isOn() const { return engine::UserSettings::getInstance()->getBool(_key, true); }

void AudioSwitch::set(bool on) const {
  engine::UserSettings::getInstance()->setBool(_key, on);
  apply();
}

void AudioSwitch::apply() const { _setVolume(isOn() ? 1 : 0); }
