/*
 * Runs Facebook requests one at a time: _current owns the one in progress and _waiting the rest.
 * An answer, failure or cancellation takes the current request out, raises its outcome, destroys
 * it and submits the next.
 */
#include "services/facebook/FBReqQueue.h"

#include <utility>

namespace tav {

FBReqQueue* FBReqQueue::getInstance() {
  static engine::Immortal<FBReqQueue> instance;
  return instance.get();
}

void FBReqQueue::pushReq(std::unique_ptr<FBReq> req) {
  _waiting.push_back(std::move(req));
  if (!_current) submitReq();
}

void FBReqQueue::shiftReq(std::unique_ptr<FBReq> req) {
  // The interrupted request goes in first and the new one before it: with a share running and an
  // info request waiting, a login gives login, share, info.
  if (_current) _waiting.push_front(std::move(_current));
  _waiting.push_front(std::move(req));
  submitReq();
}

void FBReqQueue::submitReq() {
  while (!_current && !_waiting.empty()) {
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    if (!_current->submit()) std::exchange(_current, nullptr)->failed(false);
  }
}

void FBReqQueue::clearReqs(bool cancelled) {
  // The list is emptied before any outcome is raised, so requests queued by listeners are not
  // cancelled along with the old ones.
  auto pending = std::exchange(_waiting, {});
  if (_current) pending.push_front(std::move(_current));
  for (auto& req : pending) std::exchange(req, nullptr)->failed(cancelled);
}

void FBReqQueue::reqResponseSuccess(const std::string& answer) {
  // Moving it out leaves _current null, so a request pushed by a listener can start at once. The
  // local owner keeps this one alive while its result is read. An answer with no current request
  // raises nothing.
  if (const std::unique_ptr<FBReq> req = std::move(_current)) {
    if (req->onResponse(answer)) {
      req->succeed();
    } else {
      req->failed(false);
    }
  }
  submitReq();
}

void FBReqQueue::reqCancel(bool all) { failCurrent(/*cancelled=*/true, all); }

void FBReqQueue::reqResponseFailed(bool all) { failCurrent(/*cancelled=*/false, all); }

void FBReqQueue::failCurrent(bool cancelled, bool all) {
  if (all) {
    clearReqs(cancelled);
    return;
  }
  if (const std::unique_ptr<FBReq> req = std::move(_current)) req->failed(cancelled);
  submitReq();
}

}  // namespace tav
