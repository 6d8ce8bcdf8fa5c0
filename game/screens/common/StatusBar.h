#pragma once

#include <cstdint>

#include "game/screens/common/CountUpLabel.h"
#include "platform/engine/widget/ProgressBar.h"

/// The row with the balance, the shop button, the experience bar and the level, as wide as the screen.
/// It starts on the player's present values; its owner says when to catch up, so that a win is not told early.
class StatusBar : public engine::Node {
 public:
  /// `y` is the height of the row's middle.
  explicit StatusBar(float y);

  /// A rise may be counted up; a fall always shows at once.
  void showCoin(bool animate);
  void showLevelExp(bool animate);
  void setNight(bool night);

 private:
  engine::Sprite* _coinBar;
  engine::Sprite* _levelBadge;
  CountUpLabel* _coinLabel;
  engine::ProgressBar* _expProgress;
  engine::CharMapLabel* _levelLabel;
  int _shownLevel = 0;
  int64_t _shownExp = 0;
};
