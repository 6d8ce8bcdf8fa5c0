#pragma once

#include <pthread.h>

#include <ctime>
#include <optional>

#include "core/thread/Mutex.h"

namespace tav {

/// A POSIX condition variable that logs its failures. A time-out of 0 or less means none.
/// Time-outs run in real time, whatever a ManualClock says.
class Cond {
 public:
  Cond();
  Cond(const Cond&) = delete;
  Cond& operator=(const Cond&) = delete;
  ~Cond();

  /// Waits for one wake-up, which may be spurious. The caller holds `mutex`.
  void wait(Mutex& mutex, int milliseconds) { waitUntil(mutex, deadlineAfter(milliseconds)); }

  /// Waits until `isReady()` holds or the time is up, and tells which. The caller holds `mutex`.
  template <class Predicate>
  bool wait(Mutex& mutex, int milliseconds, Predicate isReady) {
    const Deadline deadline = deadlineAfter(milliseconds);
    while (!isReady()) {
      if (!waitUntil(mutex, deadline)) return isReady();
    }
    return true;
  }

  void signal();
  void broadcast();

 private:
  using Deadline = std::optional<timespec>;

  static Deadline deadlineAfter(int milliseconds);
  /// False once the deadline has passed.
  bool waitUntil(Mutex& mutex, const Deadline& deadline);

  pthread_cond_t _cond{};
};

}  // namespace tav
