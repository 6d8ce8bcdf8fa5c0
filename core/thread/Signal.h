#pragma once

#include "core/thread/Cond.h"

namespace tav {

/// A flag that threads wait for. An auto-reset signal is cleared by each wait; any other stays set for ever.
class Signal {
 public:
  explicit Signal(bool autoReset) : _autoReset(autoReset) {}

  /// A time-out of 0 or less means none.
  void wait(int milliseconds);
  void signal();
  void broadcast();

 private:
  const bool _autoReset;
  bool _signaled = false;
  Mutex _mutex;
  Cond _cond;
};

}  // namespace tav
