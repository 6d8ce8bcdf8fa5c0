#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/net/HttpThread.h"

namespace tav {

/// Performs every HTTP request of the process, with one queue and one pool of workers for each priority.
/// The pools are independent: a priority does not put one request before another.
class HttpMan {
 public:
  static constexpr unsigned kDownloadPriority = 0;
  static constexpr unsigned kMessagePriority = 1;

  static HttpMan* getInstance();

  /// Starts the given number of workers for each priority; when one fails to start, none is left running.
  bool init(const std::map<int, int>& workerCounts);
  /// Waits for the transfers under way and drops the others unanswered. The main thread must not call it while a
  /// handler may raise an event, since that worker waits for the main thread.
  void stop();

  /// Queue a request from any thread. One of a priority without a queue is dropped unanswered.
  void get(const std::string& url, HttpHandler* handler, int timeoutSeconds, unsigned priority);
  void post(const std::string& url, const std::string& body, HttpHandler* handler, int timeoutSeconds,
            unsigned priority);

  /// Whether every request so far has been answered and its handler has returned.
  bool isIdle() const;

 private:
  bool startWorkers(const std::map<int, int>& workerCounts);
  void enqueue(HttpEntry entry, unsigned priority);

  mutable Mutex _mutex;
  std::map<int, HttpQueue> _queues;
  std::vector<std::unique_ptr<HttpThread>> _workers;
};

}  // namespace tav
