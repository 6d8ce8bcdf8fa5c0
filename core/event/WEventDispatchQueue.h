#pragma once

#include <atomic>
#include <utility>
#include <vector>

#include "core/thread/Mutex.h"

namespace tav {

class WEvent;
class WEventDispatcher;

/// Carries the events that other threads raise over to the main thread.
class WEventDispatchQueue {
 public:
  static WEventDispatchQueue* getInstance();

  /// Both objects must live until the event has been delivered.
  void add(WEventDispatcher* dispatcher, WEvent* event);

  /// The main thread's step in every frame: delivers what is queued, in order, and releases the raising threads.
  /// Events that arrive meanwhile wait for the next frame, and none is delivered once the game has ended.
  void update(float secondsSinceLastFrame);

 private:
  using Deliveries = std::vector<std::pair<WEventDispatcher*, WEvent*>>;

  Deliveries takeAll();

  /// Lets an idle frame skip the lock.
  std::atomic<bool> _empty = true;
  Deliveries _deliveries;
  Mutex _mutex;
};

}  // namespace tav
