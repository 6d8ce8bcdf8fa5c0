/*
 * Routes each request to the queue of its priority and owns the workers that drain the queues.
 * init() fills both containers, get() and post() look a queue up, and stop() empties both and
 * waits. The mutex guards the containers, while the transfers themselves run without it.
 */
#include "core/net/HttpMan.h"

#include <algorithm>

#include "platform/engine/base/Immortal.h"

namespace tav {

HttpMan* HttpMan::getInstance() {
  static engine::Immortal<HttpMan> instance;
  return instance.get();
}

bool HttpMan::init(const std::map<int, int>& workerCounts) {
  // startWorkers() has released the mutex when it returns, so stop() can lock it.
  if (startWorkers(workerCounts)) return true;
  stop();
  return false;
}

void HttpMan::stop() {
  // Declared before the workers and so destroyed after them, because each worker refers to its
  // queue.
  decltype(_queues) queues;
  decltype(_workers) workers;
  {
    // Not held while waiting: a handler may still queue a request.
    const ScopedMutex lock(_mutex);
    // Swapping maps moves no element, so the workers' references stay valid. A request made from
    // now on finds no queue and is dropped.
    queues.swap(_queues);
    workers.swap(_workers);
  }
  // All are told to stop before the first wait, so that they wind down side by side.
  for (const auto& worker : workers) worker->stop();
  for (const auto& worker : workers) worker->waitStop();
}

void HttpMan::get(const std::string& url, HttpHandler* handler, int timeoutSeconds, unsigned priority) {
  enqueue({{.isPost = false, .url = url}, handler, timeoutSeconds}, priority);
}

void HttpMan::post(const std::string& url, const std::string& body, HttpHandler* handler, int timeoutSeconds,
                   unsigned priority) {
  enqueue({{.isPost = true, .url = url, .body = body}, handler, timeoutSeconds}, priority);
}

bool HttpMan::isIdle() const {
  const ScopedMutex lock(_mutex);
  return std::ranges::all_of(_queues, [](const auto& entry) { return entry.second.unfinished == 0; });
}

bool HttpMan::startWorkers(const std::map<int, int>& workerCounts) {
  const ScopedMutex lock(_mutex);
  for (const auto& [priority, count] : workerCounts) {
    // A std::map keeps its elements in place, so this reference survives the insertion of further
    // priorities.
    HttpQueue& queue = _queues[priority];
    for (int started = 0; started < count; ++started) {
      if (!_workers.emplace_back(std::make_unique<HttpThread>(queue))->start()) return false;
    }
  }
  return true;
}

void HttpMan::enqueue(HttpEntry entry, unsigned priority) {
  const ScopedMutex lock(_mutex);
  const auto queue = _queues.find(static_cast<int>(priority));
  if (queue == _queues.end()) return;
  ++queue->second.unfinished;
  queue->second.waiting.push(std::move(entry));
}

}  // namespace tav
