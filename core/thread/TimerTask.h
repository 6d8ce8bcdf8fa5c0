#pragma once

#include <atomic>

namespace tav {

struct TimerRecord;

/// Work that the Timer calls back on its own thread. A callback may add, cancel or destroy any task, its own
/// included. Destroying a task cancels it, but only once its subclass is gone: a task that another thread destroys
/// while it may be due is handed to Timer::delTask first.
class TimerTask {
 public:
  static constexpr int kMillisecondsPerUnit = 20;
  static constexpr int kForever = -1;

  /// `interval` counts units of 20 ms. A repeat count of 0 is taken as 1.
  TimerTask(int interval, int repeatCount) : _interval(interval), _repeatCount(repeatCount) {}
  virtual ~TimerTask();

  /// Comes just before the first onTimer(). False from either ends the task without onFinish().
  virtual bool onStart() { return true; }
  virtual bool onTimer() { return true; }
  /// The repeat count is used up.
  virtual void onFinish() {}

 private:
  friend class Timer;

  const int _interval;
  const int _repeatCount;
  /// Null while the task is not scheduled. Written under the timer's lock.
  std::atomic<TimerRecord*> _record = nullptr;
};

}  // namespace tav
