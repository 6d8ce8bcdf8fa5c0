#pragma once

#include <cstdint>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Ref.h"

namespace tav {

inline constexpr char kEventTypeTickDigitStart[] = "kEventTypeTickDigitStart";
inline constexpr char kEventTypeTickDigitProgress[] = "kEventTypeTickDigitProgress";
inline constexpr char kEventTypeTickDigitEnd[] = "kEventTypeTickDigitEnd";

/// A number that rolls to a target, frame by frame. It draws nothing: a label listens to it and shows current().
class TickDigit : public engine::RefCounted, public WEventDispatcher {
 public:
  /// Stops, which raises the end event.
  ~TickDigit() override { stop(); }

  int64_t current() const { return _current; }
  int64_t target() const { return _target; }

  /// Runs from the value reached so far. Does nothing when `target` is the target already.
  void start(int64_t target, int64_t durationMillis);
  void stop() { stop(_target); }
  void stop(int64_t value);

  virtual void onTickDigitStart() { dispatchEvent(kEventTypeTickDigitStart); }
  virtual void onTickDigitProgress() { dispatchEvent(kEventTypeTickDigitProgress); }
  virtual void onTickDigitEnd() { dispatchEvent(kEventTypeTickDigitEnd); }

 private:
  void tick();
  void advance(int64_t now);

  int64_t _from = 0;
  int64_t _target = 0;
  int64_t _current = 0;
  // Milliseconds of the wall clock.
  int64_t _startTime = 0;
  int64_t _lastTickTime = 0;
  int64_t _duration = 0;
};

}  // namespace tav
