#pragma once

#include <chrono>
#include <optional>

namespace tav {

/// While one exists, the wall clock (Time) and the uptime (ClientUtils::sysUpTime) stand still on every thread and
/// move only when it says so. There is at most one at a time.
class ManualClock {
 public:
  using Duration = std::chrono::microseconds;

  explicit ManualClock(Duration sinceEpoch, Duration sinceBoot = std::chrono::hours(1));
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  ~ManualClock();

  /// Moves both clocks.
  void advance(Duration elapsed);
  /// Moves the wall clock alone, as a player may in the device's settings.
  void setWallTime(Duration sinceEpoch);

  /// What the clocks' readers answer with; empty while the real clocks are in force.
  static std::optional<Duration> wallTime();
  static std::optional<Duration> upTime();
};

}  // namespace tav
