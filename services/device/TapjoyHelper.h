#pragma once

#include <atomic>
#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

inline constexpr char kEventTypeTapjoyConnectSuccess[] = "kEventTypeTapjoyConnectSuccess";
inline constexpr char kEventTypeTapjoyConnectFailed[] = "kEventTypeTapjoyConnectFailed";

/// Connects to the Tapjoy offer wall and raises the outcome as an event.
class TapjoyHelper : public WEventDispatcher {
 public:
  static TapjoyHelper* getInstance();

  void connect(const std::string& sdkKey);
  bool isConnected() const { return _connected; }

  void onConnectSuccess();
  void onConnectFailed();

 private:
  friend class engine::Immortal<TapjoyHelper>;
  TapjoyHelper() = default;

  /// Set on a Java thread.
  std::atomic<bool> _connected = false;
};

}  // namespace tav
