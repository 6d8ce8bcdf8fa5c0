#pragma once

#include "game/screens/common/Popup.h"

/// Asks the player to update the app. A forced one cannot be closed.
class VersionUpdatePopup : public Popup<VersionUpdatePopup> {
 public:
  explicit VersionUpdatePopup(bool forced) : _forced(forced) {}

 private:
  void initUI() override;
  void onExit() override;
  void updateBtnCallBack();

  bool _forced;
};
