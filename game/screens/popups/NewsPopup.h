#pragma once

#include "game/screens/common/Popup.h"

/// The server's news, in a list that scrolls.
class NewsPopup : public Popup<NewsPopup> {
 private:
  void initUI() override;
};
