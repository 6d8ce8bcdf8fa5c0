#pragma once

#include <json/forwards.h>

#include <set>
#include <string>

#include "core/event/WEventDispatcher.h"
#include "services/facebook/FBResults.h"

namespace tav {

inline constexpr char kEventTypeFBReqSuccess[] = "kEventTypeFBReqSuccess";
inline constexpr char kEventTypeFBReqFailed[] = "kEventTypeFBReqFailed";

/// The outcome of a Facebook request.
struct FBReqEvent : WEvent {
  FBReqEvent(const char* type, bool cancelled, const FBResult* result)
      : WEvent(type), cancelled(cancelled), result(result) {}

  bool cancelled;
  /// Null after a failure, and for requests that bring nothing back.
  const FBResult* result;
};

/// One Facebook operation, run by FBReqQueue. It raises its outcome on itself and is destroyed right afterwards.
class FBReq : public WEventDispatcher {
 public:
  /// Adds the default permissions unless a request needs others.
  virtual void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const;
  virtual const FBResult* getResult() const { return nullptr; }
  /// Takes in the Java part's answer; false fails the request.
  virtual bool onResponse(const std::string& /*answer*/) { return true; }

  /// Hands the request over, or puts a login in front of it when permissions are lacking. False when it did neither.
  bool submit();
  void succeed();
  void failed(bool cancelled);

 protected:
  /// Returns whether the request was handed over.
  virtual bool doSubmit() = 0;
};

/// A request whose answer is a JSON text from the Java part.
class AndroidFBReq : public FBReq {
 protected:
  static bool parseResult(const std::string& text, Json::Value& out);
};

/// The base of the concrete requests on this platform.
using FBBaseReq = AndroidFBReq;

}  // namespace tav
