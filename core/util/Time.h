#pragma once

#include <cstdint>
#include <ctime>

namespace tav {

/// The wall clock, counted from the Unix epoch. Nothing else reads the time of day, so a ManualClock rules it all.
struct Time {
  static int64_t getTimeInSeconds();
  static int64_t getTimeInMilliSeconds();
  static int64_t getTimeInMicroSeconds();

  /// The calendar date and time of day in the device's zone; all zero for a time beyond the calendar.
  static std::tm toLocal(int64_t seconds);
};

}  // namespace tav
