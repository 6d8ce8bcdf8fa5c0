#pragma once

#include <functional>
#include <utility>

namespace tav {

/// Keeps a callback listening for as long as it lives; see WEventDispatcher::subscribe.
/// It may outlive its dispatcher, and may be dropped inside any callback, its own included.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    _cancel.swap(other._cancel);
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (const auto cancel = std::exchange(_cancel, nullptr)) cancel();
  }

 private:
  std::function<void()> _cancel;
};

}  // namespace tav
