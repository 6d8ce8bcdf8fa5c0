#pragma once

#include <functional>

#include "game/screens/common/Ui.h"
#include "game/screens/map/NightLook.h"

/// The corner of the map where free coins build up: a countdown, and after it a sparkling button that pays them.
class TimedBonus : public engine::Node {
 public:
  /// The coins fly over the node's parent, and `onFirstCoinFlyingEnd` is the moment to show the new balance.
  TimedBonus(NightLook& nightLook, std::function<void()> onFirstCoinFlyingEnd);

 private:
  void bonusUpdate();
  void showAmount();
  void addSparkles();
  void collectBtnCallBack();

  std::function<void()> _onFirstCoinFlyingEnd;
  /// Exactly one of the two groups is shown.
  Node* _collectGroup;
  Node* _timerGroup;
  Node* _sparkleLayer;
  ui::Text* _amountLabel;
  ui::Text* _timerLabel;
};
