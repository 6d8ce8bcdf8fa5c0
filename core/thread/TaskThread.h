#pragma once

#include <memory>

#include "core/thread/BlockingQueue.h"
#include "core/thread/Thread.h"

namespace tav {

/// A piece of work for a TaskThread.
class ThreadTask {
 public:
  explicit ThreadTask(bool autoDelete) : autoDelete(autoDelete) {}
  virtual ~ThreadTask() = default;
  virtual void run() = 0;

  /// Whether the task, once queued, belongs to its executor, which deletes it after running or dropping it.
  bool autoDelete;
};

using TaskQueue = BlockingQueue<ThreadTask*>;

/// Empties `queue` without running anything, deleting the tasks that belong to it.
void dropQueuedTasks(TaskQueue& queue);

/// A thread that runs the tasks of one queue until it is stopped.
class TaskThread : public Thread {
 public:
  /// A stop request is seen within `popTimeoutMilliseconds` of the last task.
  TaskThread(TaskQueue* queue, bool ownsQueue, int popTimeoutMilliseconds);
  ~TaskThread() override;

  void addTask(ThreadTask* task) { _queue->push(task); }

 private:
  int run() override;

  TaskQueue* _queue;
  std::unique_ptr<TaskQueue> _ownedQueue;
  int _popTimeoutMilliseconds;
};

}  // namespace tav
