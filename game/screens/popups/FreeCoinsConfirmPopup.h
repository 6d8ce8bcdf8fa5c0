#pragma once

#include "game/screens/common/Popup.h"

/// Offers coins for watching a video. The flow pays them when the ad layer reports the video complete.
class FreeCoinsConfirmPopup : public Popup<FreeCoinsConfirmPopup> {
 private:
  void initUI() override;
  void confirmBtnCallback();
  void closeBtnCallBack() override;
};
