#pragma once

#include <atomic>

#include "core/net/HttpHandler.h"
#include "core/thread/BlockingQueue.h"
#include "core/thread/Thread.h"

namespace tav {

/// A request that waits for a worker.
struct HttpEntry : HttpReq {
  HttpHandler* handler = nullptr;
  int timeoutSeconds = 0;
};

/// The requests of one priority.
struct HttpQueue {
  BlockingQueue<HttpEntry> waiting;
  /// Counts a request from before it is queued until its handler has returned.
  std::atomic<int> unfinished = 0;
};

/// A worker that performs the requests of one queue, one at a time.
class HttpThread : public Thread {
 public:
  explicit HttpThread(HttpQueue& queue) : _queue(queue) {}

 private:
  int run() override;

  HttpQueue& _queue;
};

}  // namespace tav
