#pragma once

#include "core/thread/Cond.h"

namespace tav {

/// Holds back its waiters until a count has run down to zero.
class CountDownLatch {
 public:
  void init(int count) {
    const ScopedMutex lock(_mutex);
    _count = count;
  }

  void countDown() {
    const ScopedMutex lock(_mutex);
    if (--_count <= 0) _cond.broadcast();
  }

  void wait() {
    const ScopedMutex lock(_mutex);
    _cond.wait(_mutex, 0, [this] { return _count <= 0; });
  }

 private:
  int _count = 0;
  Mutex _mutex;
  Cond _cond;
};

}  // namespace tav
