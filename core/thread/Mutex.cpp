#include "core/thread/Mutex.h"

#include "platform/engine/base/Log.h"

namespace tav {

Mutex::Mutex(bool recursive) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, recursive ? PTHREAD_MUTEX_RECURSIVE : PTHREAD_MUTEX_DEFAULT);
  if (pthread_mutex_init(&_mutex, &attributes) != 0) engine::logLine("error:pthread_mutex_init failed");
  pthread_mutexattr_destroy(&attributes);
}

Mutex::~Mutex() {
  if (pthread_mutex_destroy(&_mutex) != 0) engine::logLine("error:pthread_mutex_destroy failed");
}

void Mutex::logFailure(const char* operation) { engine::log("error:pthread_mutex_", operation, " failed"); }

}  // namespace tav
