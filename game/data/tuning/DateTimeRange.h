#pragma once

#include "core/stream/Record.h"

/// A local date and time, any field of which may be left to the moment that it is compared with.
struct DateTime : tav::JsonRecord<DateTime> {
  /// In a field: whatever the current local value is.
  static constexpr int kCurrent = -1;

  int year = 0;
  /// From 1 to 12.
  int mon = 0;
  int mday = 0;
  int hour = 0;
  int min = 0;
  int sec = 0;

  static void fields(auto& self, auto&& visit) {
    visit("year", self.year);
    visit("mon", self.mon);
    visit("mday", self.mday);
    visit("hour", self.hour);
    visit("min", self.min);
    visit("sec", self.sec);
  }
};

/// A window of local time that includes both its ends.
struct DateTimeRange : tav::JsonRecord<DateTimeRange> {
  DateTime start;
  DateTime end;

  static void fields(auto& self, auto&& visit) {
    visit("start", self.start);
    visit("end", self.end);
  }
};
