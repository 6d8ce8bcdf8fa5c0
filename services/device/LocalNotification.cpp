/*
 * Turns fixed local hours into a series of reminders and hands them one by one to the Android
 * bridge, as seconds from now. Today's slots are worked out once; those late enough are posted,
 * and the same offsets are then moved on by whole days for the days that follow. When the app
 * becomes active, the whole series is cancelled through the bridge.
 */
#include "services/device/LocalNotification.h"

#include <array>
#include <ctime>
#include <string>

#include "core/util/ClientUtils.h"
#include "core/util/Random.h"
#include "core/util/Time.h"
#include "services/device/DeviceBridges.h"

namespace tav {
namespace {

constexpr std::array kSlotHours = {8, 12, 20, 22};
constexpr int kFollowingDays = 30;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kGapAfterFirst = 600;

struct AndroidLocalNotification {
  static void scheduleNotification(int64_t seconds, const char* title, const char* ticker, const char* message,
                                   int id) {
    tav_android_localnotif_scheduleNotification(seconds, title, ticker, message, id);
  }
  static void onAppDidBecomeActive() { tav_android_localnotif_cancelAllNotifications(); }
};

/// The seconds from now to each of today's slots in local time; negative for those that have passed.
std::vector<int64_t> todaysSlots() {
  const std::time_t now = Time::getTimeInSeconds();
  const std::tm today = Time::toLocal(now);

  std::vector<int64_t> offsets;
  for (const int hour : kSlotHours) {
    std::tm slot = today;
    slot.tm_hour = hour;
    slot.tm_min = 0;
    slot.tm_sec = 0;
    // At 13:00 local time the 8 o'clock slot gives -18000 and the 20 o'clock slot 25200. Passed
    // slots stay in the list because the following days are derived from them.
    offsets.push_back(std::mktime(&slot) - now);
  }
  return offsets;
}

}  // namespace

void LocalNotification::scheduleNotifications(int64_t delay, bool withFirst, const std::vector<const char*>& messages,
                                              const char* /*actionText*/, const char* /*extraText*/) {
  // Besides having nothing to show, an empty list would make size() - 1 below wrap round to a huge
  // unsigned number.
  if (messages.empty()) return;
  const std::string& appName = ClientUtils::getLocalizedAppName();
  int nextId = 1;
  const auto post = [&](int64_t seconds) {
    const char* message = messages[Random::i64RandomUniform(messages.size() - 1)];
    // Ids run from 1 in posting order and start again at 1 with the next call.
    scheduleAndroidNotification(seconds, appName.c_str(), appName.c_str(), message, nextId++);
  };

  if (withFirst) post(delay);
  // Keeps a slot from following the first reminder too closely: with a delay of 3600 the limit is
  // 4200, so a slot at 4000 is left out.
  const int64_t earliest = withFirst ? delay + kGapAfterFirst : delay;
  const std::vector<int64_t> slots = todaysSlots();
  for (const int64_t offset : slots) {
    if (offset >= earliest) post(offset);
  }
  for (int day = 1; day <= kFollowingDays; ++day) {
    // No limit is applied here, so slots that have passed today count too: -18000 becomes 68400 on
    // day 1.
    for (const int64_t offset : slots) post(offset + day * kSecondsPerDay);
  }
}

void LocalNotification::scheduleAndroidNotification(int64_t seconds, const char* title, const char* ticker,
                                                    const char* message, int id) {
  AndroidLocalNotification::scheduleNotification(seconds, title, ticker, message, id);
}

void LocalNotification::onAppDidBecomeActive() { AndroidLocalNotification::onAppDidBecomeActive(); }

}  // namespace tav
