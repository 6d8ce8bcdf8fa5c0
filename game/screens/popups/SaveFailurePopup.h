#pragma once

#include <string>

#include "game/screens/common/Popup.h"

/// Tells the player that their progress cannot be saved: in which folder, and why.
class SaveFailurePopup : public Popup<SaveFailurePopup> {
 public:
  SaveFailurePopup(std::string folder, std::string reason) : _folder(std::move(folder)), _reason(std::move(reason)) {}

 private:
  void initUI() override;
  void closeBtnCallBack() override;

  std::string _folder;
  std::string _reason;
};
