#pragma once

#include "game/screens/common/Popup.h"

/// The item in one inventory slot, with the button that uses it.
class UseItemPopup : public Popup<UseItemPopup> {
 public:
  explicit UseItemPopup(unsigned slot) : _slot(slot) {}

 private:
  void initUI() override;
  void useBtnCallBack();

  unsigned _slot;
};

/// Tells why an item was not used at once. With `useOnConfirm` its OK button uses it all the same.
class UseItemHintPopup : public Popup<UseItemHintPopup> {
 public:
  UseItemHintPopup(unsigned slot, std::string text, bool useOnConfirm)
      : _slot(slot), _text(std::move(text)), _useOnConfirm(useOnConfirm) {}

 private:
  void initUI() override;

  unsigned _slot;
  std::string _text;
  bool _useOnConfirm;
};
