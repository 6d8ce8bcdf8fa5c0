#pragma once

/// The player's switch for the music or for the sound effects. It lasts from run to run, and acts on the volume alone.
class AudioSwitch {
 public:
  static AudioSwitch music();
  static AudioSwitch sound();

  bool isOn() const;
  void set(bool on) const;
  /// Brings the volume in line with the switch.
  void apply() const;

 private:
  using SetVolume = void (*)(float volume);

  AudioSwitch(const char* key, SetVolume setVolume) : _key(key), _setVolume(setVolume) {}

  const char* _key;
  SetVolume _setVolume;
};
