/*
 * Keeps scheduled tasks in a heap ordered by due time, which a thread checks after each short
 * sleep. A tick pops the due records, runs their callbacks and pushes back those that go on. Task
 * and record point at each other; cancelling cuts both links but leaves the record in the heap for
 * a later tick to drop.
 */
#include "core/thread/Timer.h"

#include <chrono>
#include <thread>
#include <vector>

#include "core/util/Time.h"

namespace tav {

TimerTask::~TimerTask() {
  if (_record != nullptr) Timer::getInstance()->delTask(this);
}

int Timer::TimerThread::run() {
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  _timer.tick();
  return kRunAgain;
}

Timer::Timer() : _now(Time::getTimeInMilliSeconds()) { _thread.start(); }

Timer* Timer::getInstance() {
  static engine::Immortal<Timer> instance;
  return instance.get();
}

void Timer::addTask(TimerTask* task) {
  const ScopedMutex lock(_mutex);
  // Detaches an earlier record, so that the task is not called twice over. This locks the mutex a
  // second time, which therefore has to be recursive.
  delTask(task);
  auto record = std::make_unique<TimerRecord>(TimerRecord{.task = task, .remaining = task->_repeatCount});
  task->_record = record.get();
  schedule(std::move(record));
}

void Timer::delTask(TimerTask* task) {
  const ScopedMutex lock(_mutex);
  if (TimerRecord* record = task->_record.exchange(nullptr)) record->task = nullptr;
}

void Timer::tick() {
  const ScopedMutex lock(_mutex);
  _now = Time::getTimeInMilliSeconds();

  // Taken out before any is run, so that a task with an interval of 0 runs once a tick and not for ever.
  std::vector<Record> due;
  while (!_heap.empty() && (_heap.top()->task == nullptr || _heap.top()->dueMilliseconds <= _now)) {
    due.push_back(_heap.pop());
  }

  for (Record& record : due) {
    if (runTask(*record)) {
      schedule(std::move(record));
    } else if (record->task != nullptr) {
      // Still attached, so the task ended by itself. After a callback that adds its own task again
      // the pointer is null, and the new scheduling survives.
      delTask(record->task);
    }
  }
}

void Timer::schedule(Record record) {
  // Counted from the tick and not from the old due time: an interval of 5, due at 1000 but seen at
  // 1003, comes next at 1103.
  record->dueMilliseconds = _now + int64_t{record->task->_interval} * TimerTask::kMillisecondsPerUnit;
  _heap.push(std::move(record));
}

bool Timer::runTask(TimerRecord& record) {
  // Any callback may cancel or destroy the task.
  const auto goesOnAfter = [&](bool (TimerTask::*callback)()) {
    return (record.task->*callback)() && record.task != nullptr;
  };

  if (record.task == nullptr) return false;
  // A count of 3 falls to 2, 1 and 0, which makes three onTimer() calls; -1 is not lowered.
  if (record.remaining > 0) --record.remaining;
  if (std::exchange(record.firstRun, false) && !goesOnAfter(&TimerTask::onStart)) return false;
  if (!goesOnAfter(&TimerTask::onTimer)) return false;
  if (record.remaining > 0 || record.remaining == TimerTask::kForever) return true;
  record.task->onFinish();
  return false;
}

}  // namespace tav
