#include "core/thread/Thread.h"

#include <atomic>

#include "platform/engine/base/Log.h"

namespace tav {
namespace {

std::atomic<Thread::Id> mainThreadId = 0;

bool isSameThread(Thread::Id first, Thread::Id second) { return first != 0 && pthread_equal(first, second) != 0; }

}  // namespace

bool Thread::start() {
  const auto procedure = [](void* thread) -> void* {
    static_cast<Thread*>(thread)->loop();
    return nullptr;
  };

  // The new thread takes the lock before its first round, so it sees its own id.
  const ScopedMutex lock(_mutex);
  Id id = 0;
  if (pthread_create(&id, nullptr, procedure, this) != 0) {
    engine::logLine("error:pthread_create failed");
    markStopped();
    return false;
  }
  pthread_detach(id);
  _id = id;
  _state = State::Started;
  return true;
}

void Thread::stop() {
  const ScopedMutex lock(_mutex);
  if (_state == State::New) markStopped();
  if (_state == State::Started) _state = State::StopRequested;
}

bool Thread::shouldStop() const {
  const ScopedMutex lock(_mutex);
  return _state == State::StopRequested;
}

void Thread::waitStop() const {
  const ScopedMutex lock(_mutex);
  _cond.wait(_mutex, 0, [this] { return _state == State::Stopped; });
}

Thread::Id Thread::getId() const {
  const ScopedMutex lock(_mutex);
  return _id;
}

bool Thread::isCurrentThread() const { return isSameThread(getId(), getCurrentThreadId()); }

bool Thread::isMainThread() const { return isSameThread(getId(), mainThreadId); }

Thread::Id Thread::getCurrentThreadId() { return pthread_self(); }

void Thread::recordMainThreadId() { mainThreadId = getCurrentThreadId(); }

bool Thread::isInMainThread() { return isSameThread(mainThreadId, getCurrentThreadId()); }

void Thread::loop() {
  while (!shouldStop()) {
    const int result = run();
    if (result <= kGone) return;
    if (result == kFinished) break;
  }
  const ScopedMutex lock(_mutex);
  markStopped();
}

void Thread::markStopped() {
  _state = State::Stopped;
  _cond.broadcast();
}

}  // namespace tav
