#include "core/event/WEventDispatcher.h"

#include <algorithm>

#include "core/event/WEventDispatchQueue.h"
#include "core/thread/Thread.h"

namespace tav {

void WEventDispatcher::addEventListener(std::string_view type, const void* listener, Callback callback,
                                        std::string_view tag, int priority) {
  const auto isCalledBefore = [](const WEventCallBackRecord& first, const WEventCallBackRecord& second) {
    if (first.priority != second.priority) return first.priority > second.priority;
    return std::less<>()(first.listener, second.listener);
  };

  WEventCallBackRecord record{priority, listener, std::string(tag), std::move(callback)};
  auto& records = (*_table)[std::string(type)];
  const auto [first, last] = std::equal_range(records.begin(), records.end(), record, isCalledBefore);
  if (std::none_of(first, last, [&](const auto& peer) { return peer.tag == tag; })) {
    records.insert(last, std::move(record));
  }
}

void WEventDispatcher::removeEventListener(std::string_view type, const void* listener, std::string_view tag,
                                           int priority) {
  remove(*_table, type, listener, tag, priority);
}

void WEventDispatcher::removeAllForListener(const void* listener) {
  for (auto& [type, records] : *_table) {
    std::erase_if(records, [&](const auto& record) { return record.listener == listener; });
  }
  std::erase_if(*_table, [](const auto& entry) { return entry.second.empty(); });
}

void WEventDispatcher::removeAllListeners() { _table->clear(); }

Subscription WEventDispatcher::subscribe(std::string_view type, Callback callback, int priority) {
  // The subscription owns the callback; the table and its copies only look at it.
  struct Slot {
    Callback callback;
    bool cancelled = false;
  };
  const auto slot = std::make_shared<Slot>(Slot{std::move(callback)});
  const auto relay = [watched = std::weak_ptr(slot)](WEvent* event) {
    if (const auto held = watched.lock(); held && !held->cancelled) held->callback(event);
  };

  const std::string tag = "subscription " + std::to_string(++_subscriptionsMade);
  addEventListener(type, nullptr, relay, tag, priority);
  return Subscription([slot, watched = std::weak_ptr(_table), type = std::string(type), tag, priority] {
    slot->cancelled = true;
    if (const auto table = watched.lock()) remove(*table, type, nullptr, tag, priority);
  });
}

void WEventDispatcher::dispatchEvent(WEvent* event) {
  if (!Thread::isInMainThread()) {
    WEventDispatchQueue::getInstance()->add(this, event);
    event->_delivered.wait(0);
    return;
  }

  const auto entry = _table->find(event->type());
  if (entry == _table->end()) return;
  const std::vector<WEventCallBackRecord> snapshot = entry->second;
  event->_target = this;
  for (const WEventCallBackRecord& record : snapshot) record.callback(event);
}

void WEventDispatcher::dispatchEvent(std::string_view type) {
  WEvent event(type);
  dispatchEvent(&event);
}

void WEventDispatcher::remove(Table& table, std::string_view type, const void* listener, std::string_view tag,
                              int priority) {
  const auto entry = table.find(type);
  if (entry == table.end()) return;
  std::erase_if(entry->second, [&](const auto& record) {
    return record.priority == priority && record.listener == listener && record.tag == tag;
  });
  if (entry->second.empty()) table.erase(entry);
}

}  // namespace tav
