#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/thread/TaskThread.h"

namespace tav {

/// A task that knows which queue of a pool it belongs in.
class ThreadPoolTask : public ThreadTask {
 public:
  ThreadPoolTask(int priority, bool autoDelete) : ThreadTask(autoDelete), priority(priority) {}

  int priority;
};

/// One task queue for each priority, each served by workers of its own.
class ThreadPool {
 public:
  ~ThreadPool() { stop(true); }

  /// Takes the number of workers by priority. Called once, before start().
  void init(const std::map<int, int>& workerCounts);
  void start();
  /// Tasks that have not begun are dropped.
  void stop(bool wait);

  /// A task of a priority that has no queue stays the caller's.
  void addTask(int priority, ThreadTask* task);
  void addTask(ThreadPoolTask* task) { addTask(task->priority, task); }

 private:
  std::map<int, TaskQueue> _queues;
  std::vector<std::unique_ptr<TaskThread>> _workers;
};

}  // namespace tav
