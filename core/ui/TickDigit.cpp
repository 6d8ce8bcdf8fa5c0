#include "core/ui/TickDigit.h"

#include <algorithm>
#include <limits>

#include "core/util/Time.h"
#include "platform/engine/app/Director.h"

namespace tav {
namespace {

constexpr char kTickTimer[] = "tick";

/// Holds the product of a time and a distance between any two values.
using Wide = __int128;

engine::Scheduler& scheduler() { return engine::Director::getInstance()->scheduler(); }

int64_t saturated(Wide value) {
  using Limits = std::numeric_limits<int64_t>;
  return static_cast<int64_t>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

}  // namespace

void TickDigit::start(int64_t target, int64_t durationMillis) {
  if (target == _target) return;
  _duration = durationMillis;
  _target = target;
  if (_current == _target) return stop();

  _from = _current;
  _startTime = _lastTickTime = Time::getTimeInMilliSeconds();
  scheduler().scheduleEveryFrame(this, kTickTimer, [this](float) { tick(); });
  onTickDigitStart();
}

void TickDigit::stop(int64_t value) {
  _target = _current = value;
  scheduler().unschedule(this, kTickTimer);
  onTickDigitEnd();
}

void TickDigit::tick() {
  // A listener may let go of the counter.
  const engine::Ref<TickDigit> self(this);
  const int64_t now = Time::getTimeInMilliSeconds();
  if (_duration <= 0 || now - _startTime >= _duration) return stop();

  advance(now);
  if (_current == _target) return stop();
  onTickDigitProgress();
}

void TickDigit::advance(int64_t now) {
  const Wide step = (now - _lastTickTime) * (Wide{_target} - _from) / _duration;
  if (step != 0) _lastTickTime = now;
  _current = saturated(_current + step);

  // A last digit that stood still would make the number look stuck.
  if (_current != _target && step % 10 == 0) _current += _current < _target ? 1 : -1;
}

}  // namespace tav
