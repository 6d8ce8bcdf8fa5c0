#pragma once

#include <deque>
#include <utility>

#include "core/thread/Cond.h"

namespace tav {

/// A first-in first-out queue between threads.
template <class T>
class BlockingQueue {
 public:
  void push(T value) {
    const ScopedMutex lock(_mutex);
    _values.push_back(std::move(value));
    if (_values.size() == 1) _cond.broadcast();
  }

  /// False when nothing came within `milliseconds` (0 or less: no limit), unless `waitForever` is set.
  bool pop(T& out, int milliseconds, bool waitForever) {
    const ScopedMutex lock(_mutex);
    _cond.wait(_mutex, waitForever ? 0 : milliseconds, [this] { return !_values.empty(); });
    return takeFront(out);
  }

  bool tryPop(T& out) {
    const ScopedMutex lock(_mutex);
    return takeFront(out);
  }

 private:
  bool takeFront(T& out) {
    if (_values.empty()) return false;
    out = std::move(_values.front());
    _values.pop_front();
    return true;
  }

  std::deque<T> _values;
  Mutex _mutex;
  Cond _cond;
};

}  // namespace tav
