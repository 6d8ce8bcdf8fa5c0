#pragma once

#include <cstdint>

#include "game/screens/common/Ui.h"

/// An amount of coins, always with its cents, that can run to a new value over one second. It starts at 0.
class CountUpLabel : public ui::Text {
 public:
  explicit CountUpLabel(const ui::TextStyle& style);

  int64_t target() const { return _target; }
  /// A count that is running starts afresh from the value on screen. Does nothing for the amount it is bound for.
  void showAmount(int64_t amount, bool animate);

 private:
  /// One step of the count, in every frame while it runs; the balance and the win both count by it.
  void tickShowCoin();
  void write(int64_t amount);

  int64_t _displayed = 0;
  int64_t _start = 0;
  int64_t _target = 0;
  /// Milliseconds on the wall clock.
  int64_t _startTime = 0;
  int64_t _lastTickTime = 0;
};
