#include "core/thread/Semaphore.h"

#include <cerrno>

#include "platform/engine/base/Log.h"

namespace tav {

Semaphore::Semaphore(unsigned initial) {
  if (sem_init(&_semaphore, 0, initial) != 0) engine::logLine("error:sem_init failed");
}

Semaphore::~Semaphore() {
  if (sem_destroy(&_semaphore) != 0) engine::logLine("error:sem_destroy failed");
}

void Semaphore::wait() {
  while (sem_wait(&_semaphore) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    engine::log("error:sem_wait failed with errno=", error);
    return;
  }
}

void Semaphore::post() {
  if (sem_post(&_semaphore) != 0) engine::logLine("error:sem_post failed");
}

}  // namespace tav
