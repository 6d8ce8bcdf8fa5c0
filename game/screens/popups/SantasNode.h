#pragma once

#include "game/screens/common/Ui.h"

/// A sleigh that crosses the screen six times. Tapped, it drops a gift that opens the lottery.
class SantasNode : public engine::Node {
 public:
  static engine::Ref<SantasNode> create() { return engine::make<SantasNode>(); }
  SantasNode();

 private:
  void moveEnd();
  void fadeOut(ui::Callback onFaded);
  void restartMove();
  void removeSantas();
  void santasBtnCallBack();
  void lotteryBtnCallBack();

  engine::MenuItem* _sleigh = nullptr;
  engine::Node* _shadow = nullptr;
};
