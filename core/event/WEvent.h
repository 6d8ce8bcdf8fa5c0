#pragma once

#include <string>
#include <string_view>

#include "core/thread/Signal.h"

namespace tav {

class WEventDispatcher;

/// Something that happened, known by its type name; subclasses add a payload.
/// It belongs to its poster, and crosses from a worker to the main thread at most once.
class WEvent {
 public:
  explicit WEvent(std::string_view type) : _type(type) {}
  virtual ~WEvent() = default;

  const std::string& type() const { return _type; }
  /// The dispatcher that delivers the event; null until it has met a listener.
  WEventDispatcher* target() const { return _target; }

 private:
  friend class WEventDispatcher;
  friend class WEventDispatchQueue;

  std::string _type;
  WEventDispatcher* _target = nullptr;
  Signal _delivered{false};
};

}  // namespace tav
