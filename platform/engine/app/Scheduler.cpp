#include "platform/engine/app/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Sixty float frames of 1/60 s must count as a second.
constexpr double kTolerance = 1e-4;

Scheduler::FrameCallback ignoringTime(Scheduler::Callback callback) {
  return [callback = std::move(callback)](float) { callback(); };
}

}  // namespace

void Scheduler::schedule(const void* owner, std::string_view name, float interval, Callback callback) {
  arm({owner, std::string(name), interval, true, ignoringTime(std::move(callback))});
}

void Scheduler::scheduleOnce(const void* owner, std::string_view name, float delay, Callback callback) {
  arm({owner, std::string(name), delay, false, ignoringTime(std::move(callback))});
}

void Scheduler::scheduleEveryFrame(const void* owner, std::string_view name, FrameCallback callback) {
  arm({owner, std::string(name), 0, true, std::move(callback)});
}

void Scheduler::unschedule(const void* owner, std::string_view name) {
  if (Timer* timer = find(owner, name)) timer->cancelled = true;
  dropCancelled();
}

void Scheduler::unscheduleAll(const void* owner) {
  for (const auto& timer : _timers) timer->cancelled |= timer->owner == owner;
  dropCancelled();
}

bool Scheduler::isScheduled(const void* owner, std::string_view name) const { return find(owner, name) != nullptr; }

void Scheduler::update(float seconds) {
  for (const auto& timer : std::exchange(_advancing, {})) {
    if (_halted) return;
    if (timer->cancelled) continue;
    timer->elapsed += seconds;
    if (timer->elapsed + kTolerance < timer->interval) continue;

    // The remainder carries over so that a repeating timer keeps time; whole intervals lost to a stall do not.
    const double overshoot = std::max(0.0, timer->elapsed - timer->interval);
    timer->elapsed = timer->interval > 0 ? std::fmod(overshoot, timer->interval) : 0;
    if (!timer->repeats) unschedule(timer->owner, timer->name);
    timer->callback(seconds);
  }
}

void Scheduler::arm(Timer timer) {
  if (Timer* armed = find(timer.owner, timer.name)) {
    armed->interval = timer.interval;
  } else {
    _timers.push_back(std::make_shared<Timer>(std::move(timer)));
  }
}

Scheduler::Timer* Scheduler::find(const void* owner, std::string_view name) const {
  const auto found =
      std::ranges::find_if(_timers, [&](const auto& timer) { return timer->owner == owner && timer->name == name; });
  return found == _timers.end() ? nullptr : found->get();
}

void Scheduler::dropCancelled() {
  // Destroying a callback can destroy an owner that cancels more timers, so the list must be whole by then.
  const auto keepAlive = _timers;
  std::erase_if(_timers, [](const auto& timer) { return timer->cancelled; });
}

}  // namespace engine
