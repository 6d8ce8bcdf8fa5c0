#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

inline constexpr char kEventTypeRateConnectMarketFailed[] = "kEventTypeRateConnectMarketFailed";
inline constexpr char kEventTypeRateDidAttemptToRateApp[] = "kEventTypeRateDidAttemptToRateApp";
inline constexpr char kEventTypeRateDidDeclineToRateApp[] = "kEventTypeRateDidDeclineToRateApp";
inline constexpr char kEventTypeRateDidRequestReminderToRateApp[] = "kEventTypeRateDidRequestReminderToRateApp";

/// Asks the player to rate the app, and raises the answer as an event. The Java part counts uses, events and days and
/// shows the dialog. Nothing reaches it before `init`.
class RateHelper : public WEventDispatcher {
 public:
  static RateHelper* getInstance();

  void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
            bool promptAtLaunch);
  void enablePreviewMode();
  void setMessage(const std::string& text);
  /// Counts a moment of success. With `deferPrompt` the dialog waits for the next checkPrompt.
  void logEvent(bool deferPrompt);
  void checkPrompt();

  void onConnectMarketFailed();
  void onAttemptToRateApp();
  void onDeclineToRateApp();
  void onReminerToRateApp();

 private:
  friend class engine::Immortal<RateHelper>;
  RateHelper() = default;

  bool _inited = false;
};

}  // namespace tav
