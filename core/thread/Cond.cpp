#include "core/thread/Cond.h"

#include <cerrno>
#include <chrono>

#include "platform/engine/base/Log.h"

namespace tav {

Cond::Cond() {
  if (pthread_cond_init(&_cond, nullptr) != 0) engine::logLine("error:pthread_cond_init failed");
}

Cond::~Cond() {
  if (pthread_cond_destroy(&_cond) != 0) engine::logLine("error:pthread_cond_destory failed");
}

void Cond::signal() {
  if (pthread_cond_signal(&_cond) != 0) engine::logLine("error:pthread_cond_signal failed");
}

void Cond::broadcast() {
  if (pthread_cond_broadcast(&_cond) != 0) engine::logLine("error:pthread_cond_broadcast failed");
}

Cond::Deadline Cond::deadlineAfter(int milliseconds) {
  if (milliseconds <= 0) return std::nullopt;
  const std::chrono::nanoseconds due =
      std::chrono::system_clock::now().time_since_epoch() + std::chrono::milliseconds(milliseconds);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(due);
  return timespec{.tv_sec = seconds.count(), .tv_nsec = (due - seconds).count()};
}

bool Cond::waitUntil(Mutex& mutex, const Deadline& deadline) {
  if (!deadline) {
    if (pthread_cond_wait(&_cond, &mutex._mutex) != 0) engine::logLine("error:pthread_cond_wait failed");
    return true;
  }
  const int error = pthread_cond_timedwait(&_cond, &mutex._mutex, &*deadline);
  if (error != 0 && error != ETIMEDOUT) engine::logLine("error:pthread_cond_timedwait failed");
  return error == 0;
}

}  // namespace tav
