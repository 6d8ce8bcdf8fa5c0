#pragma once

#include "game/screens/common/Popup.h"

/// A machine's menu: the ways to the fish tank, the shop or the leaderboard, the settings and the map.
class MenuPopup : public Popup<MenuPopup> {
 private:
  void initUI() override;
  /// The menu leaves whichever row is tapped.
  void addRow(engine::Node* panel, float y, const char* icon, const char* textKey, void (MenuPopup::*handler)());

  void tankBtnCallBack();
  void rankingBtnCallBack();
  void shopBtnCallBack();
  void settingBtnCallBack();
  void mapBtnCallBack();
};
