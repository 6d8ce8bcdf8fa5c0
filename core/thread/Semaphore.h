#pragma once

#include <semaphore.h>

namespace tav {

/// A POSIX semaphore, private to the process, that logs its failures.
class Semaphore {
 public:
  explicit Semaphore(unsigned initial);
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  ~Semaphore();

  void wait();
  void post();

 private:
  sem_t _semaphore{};
};

}  // namespace tav
