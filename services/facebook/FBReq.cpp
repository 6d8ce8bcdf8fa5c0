/*
 * Carries a request from its permission check to its outcome: submit() either hands it over or has
 * a login queued first, and succeed() or failed() raises the result on the request itself.
 */
#include "services/facebook/FBReq.h"

#include "core/stream/JsonText.h"
#include "services/facebook/FBConnectHelper.h"

namespace tav {

void FBReq::getRequiredPermissions(std::set<std::string>& permissions, bool& read) const {
  FBConnectHelper::getDefaultPermissions(permissions, read);
}

bool FBReq::submit() {
  std::set<std::string> permissions;
  bool read = true;
  getRequiredPermissions(permissions, read);

  FBConnectHelper* helper = FBConnectHelper::getInstance();
  // An empty set skips the check, so a request that needs no permissions does not lead to a login.
  if (!permissions.empty() && !helper->checkPermissions(permissions)) {
    helper->login(&permissions, read);
    // By now login() has put this request back in the waiting list. Returning false would make the
    // queue fail whatever is current then, not this request.
    return true;
  }
  return doSubmit();
}

void FBReq::succeed() {
  // The event lives on the stack, so listeners must not keep a pointer to it.
  FBReqEvent event(kEventTypeFBReqSuccess, false, getResult());
  dispatchEvent(&event);
}

void FBReq::failed(bool cancelled) {
  FBReqEvent event(kEventTypeFBReqFailed, cancelled, nullptr);
  dispatchEvent(&event);
}

bool AndroidFBReq::parseResult(const std::string& text, Json::Value& out) { return parseJson(text, out); }

}  // namespace tav
