/*
 * Builds one queue for each priority with workers bound to it, and routes an added task to the
 * queue of its priority. Stopping signals all workers before it waits for any, so that they wind
 * down together, and then drops what is still queued.
 */
#include "core/thread/ThreadPool.h"

#include "platform/engine/base/Log.h"

namespace tav {
namespace {

constexpr int kPopTimeoutMilliseconds = 2000;

}  // namespace

void ThreadPool::init(const std::map<int, int>& workerCounts) {
  for (const auto& [priority, count] : workerCounts) {
    // Map nodes keep their addresses, so the pointer each worker holds stays valid while later
    // priorities are inserted.
    TaskQueue& queue = _queues[priority];
    for (int made = 0; made < count; ++made) {
      _workers.push_back(std::make_unique<TaskThread>(&queue, false, kPopTimeoutMilliseconds));
    }
  }
}

void ThreadPool::start() {
  for (const auto& worker : _workers) worker->start();
}

void ThreadPool::stop(bool wait) {
  for (const auto& worker : _workers) worker->stop();
  if (wait) {
    for (const auto& worker : _workers) worker->waitStop();
  }
  for (auto& [priority, queue] : _queues) dropQueuedTasks(queue);
}

void ThreadPool::addTask(int priority, ThreadTask* task) {
  const auto queue = _queues.find(priority);
  if (queue == _queues.end()) {
    engine::log("error:ThreadPool::addTask invalid priority=", priority);
    return;
  }
  queue->second.push(task);
}

}  // namespace tav
