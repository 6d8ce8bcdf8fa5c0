#include "core/util/ManualClock.h"

#include <atomic>

namespace tav {
namespace {

using Duration = ManualClock::Duration;

std::atomic<bool> inForce = false;
std::atomic<Duration::rep> wallTicks = 0;
std::atomic<Duration::rep> upTicks = 0;

std::optional<Duration> read(const std::atomic<Duration::rep>& ticks) {
  return inForce ? std::optional(Duration(ticks.load())) : std::nullopt;
}

}  // namespace

ManualClock::ManualClock(Duration sinceEpoch, Duration sinceBoot) {
  wallTicks = sinceEpoch.count();
  upTicks = sinceBoot.count();
  inForce = true;
}

ManualClock::~ManualClock() { inForce = false; }

void ManualClock::advance(Duration elapsed) {
  wallTicks += elapsed.count();
  upTicks += elapsed.count();
}

void ManualClock::setWallTime(Duration sinceEpoch) { wallTicks = sinceEpoch.count(); }

std::optional<Duration> ManualClock::wallTime() { return read(wallTicks); }

std::optional<Duration> ManualClock::upTime() { return read(upTicks); }

}  // namespace tav
