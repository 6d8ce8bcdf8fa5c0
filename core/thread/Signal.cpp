#include "core/thread/Signal.h"

namespace tav {

void Signal::wait(int milliseconds) {
  const ScopedMutex lock(_mutex);
  _cond.wait(_mutex, milliseconds, [this] { return _signaled; });
  if (_autoReset) _signaled = false;
}

void Signal::signal() {
  const ScopedMutex lock(_mutex);
  _signaled = true;
  _cond.signal();
}

void Signal::broadcast() {
  const ScopedMutex lock(_mutex);
  _signaled = true;
  _cond.broadcast();
}

}  // namespace tav
