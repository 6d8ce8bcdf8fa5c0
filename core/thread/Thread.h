#pragma once

#include <pthread.h>

#include "core/thread/Cond.h"

namespace tav {

/// A detached thread that calls run() over and over until it is finished or asked to stop.
/// Destroying the object neither stops the thread nor waits for it: its owner does both first.
class Thread {
 public:
  using Id = pthread_t;

  virtual ~Thread() = default;

  /// A thread that fails to start counts as stopped.
  bool start();
  /// Takes effect before the next call of run(). A thread that was never started is stopped at once.
  void stop();
  bool shouldStop() const;
  void waitStop() const;

  /// 0 until the thread is started.
  Id getId() const;
  bool isCurrentThread() const;
  bool isMainThread() const;

  static Id getCurrentThreadId();
  static void recordMainThreadId();
  /// False on every thread until the main thread has been recorded.
  static bool isInMainThread();

 protected:
  static constexpr int kRunAgain = 1;
  static constexpr int kFinished = 0;
  /// Finished, and this object may no longer exist; waitStop() would never return.
  static constexpr int kGone = -1;

  /// One round of the thread's work; answers with one of the three constants above.
  virtual int run() = 0;

 private:
  enum class State { New, Started, StopRequested, Stopped };

  void loop();
  void markStopped();

  Id _id = 0;
  State _state = State::New;
  mutable Mutex _mutex;
  mutable Cond _cond;
};

}  // namespace tav
