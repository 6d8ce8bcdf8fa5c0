#pragma once

#include "game/screens/common/Popup.h"

/// How to play, on six illustrated pages.
class GuidePopup : public Popup<GuidePopup> {
 private:
  /// Bounces outwards for as long as there is a page in its direction.
  struct Arrow {
    void enable(bool enabled) const;

    engine::MenuItem* item;
    engine::Vec2 home;
    int step;
  };

  void initUI() override;
  /// `step` is the way that the arrow points: -1 back, 1 on.
  Arrow addArrow(engine::Node* panel, const std::string& name, ui::Place home, int step, ui::Callback callback);
  void prevBtnCallBack();
  void nextBtnCallBack();
  void showMsg();
  void refreshUI();

  int _page = 0;
  engine::Sprite* _icon = nullptr;
  ui::Text* _message = nullptr;
  ui::Text* _pageNumber = nullptr;
  Arrow _previous{};
  Arrow _next{};
};
