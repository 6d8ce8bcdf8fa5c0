#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/engine/base/Immortal.h"
#include "services/facebook/FBReq.h"

namespace tav {

/// Runs Facebook requests one at a time; every answer from the Java part applies to the current one.
/// Main thread only. A listener to an outcome may queue requests or clear the queue.
class FBReqQueue {
 public:
  static FBReqQueue* getInstance();

  void pushReq(std::unique_ptr<FBReq> req);
  /// Runs `req` at once. The request that it interrupts is submitted again afterwards.
  void shiftReq(std::unique_ptr<FBReq> req);
  void submitReq();
  /// Fails every pending request, the current one first.
  void clearReqs(bool cancelled);

  void reqResponseSuccess(const std::string& answer);
  void reqCancel(bool all);
  void reqResponseFailed(bool all);

 private:
  friend class engine::Immortal<FBReqQueue>;
  FBReqQueue() = default;

  void failCurrent(bool cancelled, bool all);

  /// A request leaves the queue before its outcome is raised, so no listener can make it end twice.
  std::unique_ptr<FBReq> _current;
  std::deque<std::unique_ptr<FBReq>> _waiting;
};

}  // namespace tav
