#pragma once

#include "game/screens/common/Popup.h"

/// Tells that the coins do not cover a spin and offers the shop. Any change of the balance sends it away.
class OutOfMoneyPopup : public Popup<OutOfMoneyPopup> {
 private:
  void initUI() override;
  void buyBtnCallBack();
};
