#pragma once

#include "game/screens/common/Popup.h"

class SlotConfig;

/// What the current machine's symbols pay: a page for the special ones, then pages of eight.
class PayTablePopup : public Popup<PayTablePopup> {
 private:
  void initUI() override;
  static engine::Ref<engine::Node> initSpecialSymbolPage(const SlotConfig& machine);
  static engine::Ref<engine::Node> initNormalSymbolPage(const SlotConfig& machine, int page);
  void onCloseCallBack() { quit(); }
};
