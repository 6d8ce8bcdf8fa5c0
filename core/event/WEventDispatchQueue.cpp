#include "core/event/WEventDispatchQueue.h"

#include "core/event/WEventDispatcher.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

WEventDispatchQueue* WEventDispatchQueue::getInstance() {
  static engine::Immortal<WEventDispatchQueue> instance;
  return instance.get();
}

void WEventDispatchQueue::add(WEventDispatcher* dispatcher, WEvent* event) {
  const ScopedMutex lock(_mutex);
  _deliveries.emplace_back(dispatcher, event);
  _empty = false;
}

void WEventDispatchQueue::update(float /*secondsSinceLastFrame*/) {
  if (_empty) return;
  for (const auto& [dispatcher, event] : takeAll()) {
    // After the game has ended the raising threads are only let go.
    if (!engine::Director::getInstance()->hasEnded()) dispatcher->dispatchEvent(event);
    event->_delivered.broadcast();
  }
}

WEventDispatchQueue::Deliveries WEventDispatchQueue::takeAll() {
  const ScopedMutex lock(_mutex);
  _empty = true;
  return std::exchange(_deliveries, {});
}

}  // namespace tav
