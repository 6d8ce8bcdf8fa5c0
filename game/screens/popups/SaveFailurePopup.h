#pragma once

#include <functional>
#include <string>

#include "game/screens/common/Popup.h"

/// Tells the player of trouble with their saved game: what happened, the file or folder concerned, and what follows.
class SaveFailurePopup : public Popup<SaveFailurePopup> {
 public:
  /// The texts of a notice, and what closing it calls.
  struct Notice {
    std::string title;
    std::string message;
    std::string path;
    std::string detail;
    std::function<void()> seen;
  };

  /// Progress cannot be saved in `folder`, for `reason`.
  static Notice cannotSave(const std::string& folder, const std::string& reason);
  /// The save file could not be read, and a new game starts; the file is kept as `keptAs`, or nowhere when it is empty.
  static Notice cannotRead(const std::string& keptAs);

  explicit SaveFailurePopup(Notice notice) : _notice(std::move(notice)) {}

 private:
  void initUI() override;
  void closeBtnCallBack() override;

  Notice _notice;
};
