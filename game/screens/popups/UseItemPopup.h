#pragma once

#include "game/screens/common/Popup.h"

/// The item in one inventory slot, with the button that uses it.
class UseItemPopup : public Popup<UseItemPopup> {
 public:
  /// Fills the popup for one slot, once, right after it is made.
  void setInventoryItem(unsigned slot);

 private:
  void initUI() override;
  void useBtnCallBack();

  engine::Sprite* _bg = nullptr;
  unsigned _slot = 0;
};

/// Tells why an item was not used at once.
class UseItemHintPopup : public Popup<UseItemHintPopup> {
 public:
  /// With `useOnConfirm` the OK button uses the slot's item all the same.
  void setData(unsigned slot, const std::string& text, bool useOnConfirm);

 private:
  void initUI() override;

  ui::Text* _text = nullptr;
  unsigned _slot = 0;
  bool _useOnConfirm = false;
};
