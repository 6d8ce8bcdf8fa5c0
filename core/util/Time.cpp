/*
 * Reads the wall clock in three units through one template, asking ManualClock before the system
 * clock, and splits a time into local calendar fields.
 */
#include "core/util/Time.h"

#include <chrono>

#include "core/util/ManualClock.h"

namespace tav {
namespace {

template <class Unit>
int64_t now() {
  // Floor rounds down before the epoch too: -1.5 s gives -2, where truncation would give -1.
  if (const auto manual = ManualClock::wallTime()) return std::chrono::floor<Unit>(*manual).count();
  return std::chrono::floor<Unit>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Time::getTimeInSeconds() { return now<std::chrono::seconds>(); }
int64_t Time::getTimeInMilliSeconds() { return now<std::chrono::milliseconds>(); }
int64_t Time::getTimeInMicroSeconds() { return now<std::chrono::microseconds>(); }

std::tm Time::toLocal(int64_t seconds) {
  // localtime_r need not notice that the zone has changed.
  tzset();
  const std::time_t time = seconds;
  std::tm local{};
  return localtime_r(&time, &local) != nullptr ? local : std::tm{};
}

}  // namespace tav
