#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stream/Record.h"
#include "game/data/tuning/DateTimeRange.h"

/// An in-game message: when it is in effect, how often it may appear and what it says.
/// A limit, interval or time of 0 means none.
struct NotificationConfig {
  int notifyId = 0;
  /// Which popup shows it.
  int notifyPopup = 0;
  int maxTotalNotifyTimes = 0;
  int maxDailyNotifyTimes = 0;
  /// Seconds between two showings on one day.
  int dailyNotifyInterval = 0;
  /// Whole days between two showings.
  int notifyDayInterval = 0;
  /// The bit set of the moments at which it may appear.
  int notifyTiming = 0;
  /// The first and the last server time at which it is in effect.
  uint32_t notifyStartTime = 0;
  uint32_t notifyEndTime = 0;
  /// Unless empty, it is in effect only inside one of these.
  std::vector<DateTimeRange> notifyTimeRange;
  /// What its button does.
  int notifyAction = 0;
  std::string displayTitle;
  std::string displayMsg;
  std::string displayButton;
  /// Whatever more its popup needs.
  std::string data;
};

/// The server's order to add, replace or remove a notification.
struct Notification : tav::JsonRecord<Notification>, NotificationConfig {
  /// 0 removes the notification together with its history.
  int8_t valid = 0;

  static void fields(auto& self, auto&& visit) {
    visit("notifyId", self.notifyId);
    visit("valid", self.valid);
    visit("notifyPopup", self.notifyPopup);
    visit("maxTotalNotifyTimes", self.maxTotalNotifyTimes);
    visit("maxDailyNotifyTimes", self.maxDailyNotifyTimes);
    visit("dailyNotifyInterval", self.dailyNotifyInterval);
    visit("notifyDayInterval", self.notifyDayInterval);
    visit("notifyTiming", self.notifyTiming);
    visit("notifyStartTime", self.notifyStartTime);
    visit("notifyEndTime", self.notifyEndTime);
    visit("notifyTimeRange", self.notifyTimeRange);
    visit("notifyAction", self.notifyAction);
    visit("displayTitle", self.displayTitle);
    visit("displayMsg", self.displayMsg);
    visit("displayButton", self.displayButton);
    visit("data", self.data);
  }
};
