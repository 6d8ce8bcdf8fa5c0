#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// A thread that runs tasks in the order they were posted, and finishes them all before it ends.
class SerialWorker {
 public:
  ~SerialWorker() { post(nullptr); }

  void post(std::function<void()> task);

 private:
  /// Until it meets an empty task.
  void work();

  std::mutex _mutex;
  std::condition_variable _posted;
  std::deque<std::function<void()>> _tasks;
  std::jthread _thread{[this] { work(); }};
};

}  // namespace desktop
