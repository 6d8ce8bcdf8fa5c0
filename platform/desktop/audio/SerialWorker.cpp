/*
 * A mutex guards the queue, while the tasks themselves run one at a time on the worker's thread.
 */
#include "platform/desktop/audio/SerialWorker.h"

namespace desktop {

void SerialWorker::post(std::function<void()> task) {
  const std::scoped_lock lock(_mutex);
  _tasks.push_back(std::move(task));
  _posted.notify_one();
}

void SerialWorker::work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _posted.wait(lock, [this] { return !_tasks.empty(); });
    const std::function<void()> task = std::move(_tasks.front());
    _tasks.pop_front();
    // Released before the task runs, so that others, and the task itself, can post meanwhile.
    lock.unlock();

    if (!task) return;
    task();
  }
}

}  // namespace desktop
