/*
 * Performs one request for each run(), and calls its handler directly on the worker thread.
 */
#include "core/net/HttpThread.h"

#include "core/net/HttpCurl.h"

namespace tav {
namespace {

constexpr int kPopTimeoutMilliseconds = 1000;

}  // namespace

int HttpThread::run() {
  HttpEntry entry;
  // Without a request the wait ends after 1000 ms, so an idle worker does not block here
  // indefinitely.
  if (!_queue.waiting.pop(entry, kPopTimeoutMilliseconds, false)) return kRunAgain;

  entry.handler->onRequestStart(entry);
  std::string answer;
  const size_t limit = entry.handler->maxAnswerSize();
  const bool succeeded = entry.isPost ? HttpCurl::post(entry.url, entry.body, answer, entry.timeoutSeconds, limit)
                                      : HttpCurl::get(entry.url, answer, entry.timeoutSeconds, limit);
  if (succeeded) {
    entry.handler->onResponseSuccess(entry, answer);
  } else {
    entry.handler->onResponseFailed(entry);
  }
  // The handler may have deleted itself in its last call, so it is not touched any more.
  --_queue.unfinished;
  return kRunAgain;
}

}  // namespace tav
