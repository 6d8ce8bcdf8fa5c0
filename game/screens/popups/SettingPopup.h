#pragma once

#include "game/flow/AudioSwitch.h"
#include "game/screens/common/Popup.h"

/// The device's id, the switches for music and sound, and the ways to reach the makers.
class SettingPopup : public Popup<SettingPopup> {
 private:
  void initUI() override;
  static void addSwitch(engine::Node* panel, float y, const char* textKey, AudioSwitch audio);
  static void addLink(engine::Node* panel, float y, const char* textKey, const std::string& caption,
                      ui::Callback callback);
  static void feedbackBtnCallBack();
  static void homepageBtnCallBack();
};
