#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/event/WEventDispatcher.h"

namespace test {

/// Notes the events of some types that a dispatcher raises.
class EventLog {
 public:
  EventLog(tav::WEventDispatcher* dispatcher, std::initializer_list<const char*> types) {
    for (const char* type : types) {
      _subscriptions.push_back(
          dispatcher->subscribe(type, [this](tav::WEvent* event) { _types.push_back(event->type()); }));
    }
  }

  /// The types raised so far, which are then forgotten.
  std::vector<std::string> take() { return std::exchange(_types, {}); }

 private:
  std::vector<std::string> _types;
  std::vector<tav::Subscription> _subscriptions;
};

}  // namespace test
