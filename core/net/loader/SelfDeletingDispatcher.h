#pragma once

#include <memory>

#include "core/event/WEventDispatcher.h"

namespace tav {

/// The dispatcher of a loader that may end itself once its request has ended.
class SelfDeletingDispatcher : public WEventDispatcher {
 public:
  /// Makes the loader own itself, so its owner releases it: the worker deletes it after its last event.
  void setAutoDelete(bool autoDelete) { _autoDelete = autoDelete; }

 protected:
  /// The loader may be gone afterwards: by its own hand, or else by a listener's.
  void dispatchLastEvent(WEvent* event) {
    const std::unique_ptr<WEventDispatcher> self(_autoDelete ? this : nullptr);
    dispatchEvent(event);
  }

 private:
  bool _autoDelete = false;
};

}  // namespace tav
