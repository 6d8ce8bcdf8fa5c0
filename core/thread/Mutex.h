#pragma once

#include <pthread.h>

namespace tav {

/// A POSIX mutex that logs its failures. A recursive one may be locked again by the thread that holds it.
class Mutex {
 public:
  explicit Mutex(bool recursive = false);
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;
  ~Mutex();

  void lock();
  void unlock();

 private:
  friend class Cond;

  pthread_mutex_t _mutex{};
};

/// Holds a mutex for as long as it lives.
class ScopedMutex {
 public:
  explicit ScopedMutex(Mutex& mutex) : _mutex(mutex) { _mutex.lock(); }
  ScopedMutex(const ScopedMutex&) = delete;
  ScopedMutex& operator=(const ScopedMutex&) = delete;
  ~ScopedMutex() { _mutex.unlock(); }

 private:
  Mutex& _mutex;
};

}  // namespace tav
