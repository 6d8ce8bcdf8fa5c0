#pragma once

#include <cstdint>
#include <vector>

namespace tav {

/// Schedules the system notifications that call the player back while the app is in the background.
class LocalNotification {
 public:
  /// Posts four reminders a day for today and the next 30 days, each with a random one of `messages`; today's start
  /// after `delay` seconds. `withFirst` adds one at `delay` itself. Android has no use for the two trailing texts.
  static void scheduleNotifications(int64_t delay, bool withFirst, const std::vector<const char*>& messages,
                                    const char* actionText, const char* extraText);
  static void scheduleAndroidNotification(int64_t seconds, const char* title, const char* ticker, const char* message,
                                          int id);
  /// Does nothing on Android.
  static void scheduleIOSNotification(int64_t /*seconds*/, const char* /*message*/, const char* /*actionText*/,
                                      int /*badge*/, const char* /*extraText*/) {}
  /// Cancels everything that is scheduled.
  static void onAppDidBecomeActive();
};

}  // namespace tav
