#include "core/thread/TaskThread.h"

namespace tav {
namespace {

std::unique_ptr<ThreadTask> adoptIfAutoDelete(ThreadTask* task) {
  return std::unique_ptr<ThreadTask>(task->autoDelete ? task : nullptr);
}

}  // namespace

void dropQueuedTasks(TaskQueue& queue) {
  ThreadTask* task = nullptr;
  while (queue.tryPop(task)) adoptIfAutoDelete(task).reset();
}

TaskThread::TaskThread(TaskQueue* queue, bool ownsQueue, int popTimeoutMilliseconds)
    : _queue(queue), _ownedQueue(ownsQueue ? queue : nullptr), _popTimeoutMilliseconds(popTimeoutMilliseconds) {}

TaskThread::~TaskThread() {
  if (_ownedQueue) dropQueuedTasks(*_ownedQueue);
}

int TaskThread::run() {
  ThreadTask* task = nullptr;
  if (_queue->pop(task, _popTimeoutMilliseconds, false)) {
    // Decided before the run: a task that stays its owner's may be gone as soon as it has run.
    const auto owned = adoptIfAutoDelete(task);
    task->run();
  }
  return kRunAgain;
}

}  // namespace tav
