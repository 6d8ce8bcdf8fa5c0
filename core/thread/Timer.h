#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/thread/Thread.h"
#include "core/thread/TimerTask.h"
#include "core/util/Heap.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

/// One scheduling of a task. A cancelled record stays in the heap until it surfaces.
struct TimerRecord {
  /// Null once cancelled, when the task may be gone.
  TimerTask* task = nullptr;
  bool firstRun = true;
  int remaining = 0;
  int64_t dueMilliseconds = 0;
};

/// Runs periodic tasks on a thread of its own, which looks at the wall clock every millisecond.
/// Callbacks run under the timer's lock, so other threads that add or cancel tasks wait for them.
class Timer {
 public:
  /// The first call starts the thread.
  static Timer* getInstance();

  /// The first call comes one interval from now; a task that is already scheduled starts afresh.
  /// The task stays the caller's.
  void addTask(TimerTask* task);
  /// After this the task is not called again.
  void delTask(TimerTask* task);

  /// The time of the latest tick.
  int64_t getTimeInMilliSeconds() const { return _now; }
  bool isInTimerThread() const { return _thread.isCurrentThread(); }

 private:
  friend class engine::Immortal<Timer>;
  using Record = std::unique_ptr<TimerRecord>;

  struct IsDueLater {
    bool operator()(const Record& first, const Record& second) const {
      return first->dueMilliseconds > second->dueMilliseconds;
    }
  };

  class TimerThread : public Thread {
   public:
    explicit TimerThread(Timer& timer) : _timer(timer) {}

   private:
    int run() override;

    Timer& _timer;
  };

  Timer();

  void tick();
  void schedule(Record record);
  /// Tells whether the task is to run again.
  static bool runTask(TimerRecord& record);

  Mutex _mutex{true};
  Heap<Record, IsDueLater> _heap;
  std::atomic<int64_t> _now;
  TimerThread _thread{*this};
};

}  // namespace tav
