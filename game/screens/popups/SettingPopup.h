#pragma once

#include "game/flow/AudioSwitch.h"
#include "game/screens/common/Popup.h"

/// The device's id, the switches for music and sound, and the ways to reach the makers.
class SettingPopup : public Popup<SettingPopup> {
 private:
  void initUI() override;
  /// Returns the switch's mark, which shows while it is on.
  static engine::Sprite* addSwitch(engine::Node* panel, float y, const char* textKey, AudioSwitch audio,
                                   ui::Callback toggle);
  static void addLink(engine::Node* panel, float y, const char* textKey, const std::string& caption,
                      ui::Callback callback);
  static void feedbackBtnCallBack();
  static void homepageBtnCallBack();
  void toggleMusicCallBack();
  void toggleSoundCallBack();
  /// The click comes first, so that turning the sound off still clicks.
  static void toggle(AudioSwitch audio, engine::Sprite* mark);

  engine::Sprite* _musicSelected = nullptr;
  engine::Sprite* _soundSelected = nullptr;
};
