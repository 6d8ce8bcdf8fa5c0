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

  // Inline, because the random draws take a lock each and a spin makes a draw for every cell.
  void lock() {
    if (pthread_mutex_lock(&_mutex) != 0) [[unlikely]]
      logFailure("lock");
  }
  void unlock() {
    if (pthread_mutex_unlock(&_mutex) != 0) [[unlikely]]
      logFailure("unlock");
  }

 private:
  friend class Cond;

  [[gnu::cold]] static void logFailure(const char* operation);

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
