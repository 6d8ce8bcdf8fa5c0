#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event/Subscription.h"
#include "core/event/WEvent.h"

namespace tav {

/// Calls the listeners of an event's type: higher priorities first, then by ascending listener address, then in
/// the order they were added. Listeners are added, removed and called on the main thread only.
///
/// A delivery works on a copy of the listeners: one that is added meanwhile is not called in it, and one that is
/// removed meanwhile still is. An object that may die during a delivery therefore uses subscribe().
class WEventDispatcher {
 public:
  using Callback = std::function<void(WEvent*)>;

  WEventDispatcher() = default;
  WEventDispatcher(const WEventDispatcher&) = delete;
  WEventDispatcher& operator=(const WEventDispatcher&) = delete;
  virtual ~WEventDispatcher() = default;

  /// `listener` only identifies the record. A second one with the same listener, tag and priority is dropped.
  void addEventListener(std::string_view type, const void* listener, Callback callback, std::string_view tag = {},
                        int priority = 0);
  void removeEventListener(std::string_view type, const void* listener, std::string_view tag = {}, int priority = 0);
  void removeAllForListener(const void* listener);
  void removeAllListeners();

  /// Listens until the result is dropped, and is never called after that, not even by a delivery under way.
  /// Within a priority, subscriptions come first, in the order they were made.
  Subscription subscribe(std::string_view type, Callback callback, int priority = 0);

  /// Returns when every callback has. Off the main thread, that is after the main thread's next frame.
  void dispatchEvent(WEvent* event);
  void dispatchEvent(std::string_view type);

 private:
  struct WEventCallBackRecord {
    int priority;
    const void* listener;
    std::string tag;
    Callback callback;
  };
  /// By event type, in calling order. No list is empty.
  using Table = std::map<std::string, std::vector<WEventCallBackRecord>, std::less<>>;

  static void remove(Table& table, std::string_view type, const void* listener, std::string_view tag, int priority);

  /// Shared only so that a subscription can tell whether it is still there.
  std::shared_ptr<Table> _table = std::make_shared<Table>();
  unsigned long _subscriptionsMade = 0;
};

}  // namespace tav
