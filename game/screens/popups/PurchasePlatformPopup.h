#pragma once

#include "game/screens/common/Popup.h"

/// Asks which of the active payment platforms' shops to open.
class PurchasePlatformPopup : public Popup<PurchasePlatformPopup> {
 private:
  void initUI() override;
  void choiceBtnCallBack(int purchasePlatform);
};
