/*
 * Offers Facebook operations in two forms. The first builds a request object, gives it to
 * FBReqQueue and returns a plain pointer to it; the second takes callbacks and goes through
 * request(), which calls the first form and attaches listeners to what it returns. Ordinary
 * requests join the end of the queue, while a login goes to its front. Login state and permissions
 * are not kept here but asked of the Android bridge.
 */
#include "services/facebook/FBConnectHelper.h"

#include <memory>
#include <utility>

#include "services/facebook/FBReqQueue.h"
#include "services/facebook/FacebookBridges.h"

namespace tav {
namespace {

template <class Req, class... Args>
Req* push(const Args&... args) {
  // The queue becomes the owner. The plain pointer is taken before the move, since the unique_ptr
  // is null afterwards.
  auto owned = std::make_unique<Req>(args...);
  Req* req = owned.get();
  FBReqQueue::getInstance()->pushReq(std::move(owned));
  return req;
}

}  // namespace

FBConnectHelper* FBConnectHelper::getInstance() {
  static engine::Immortal<FBConnectHelper> instance;
  return instance.get();
}

bool FBConnectHelper::initFBSDK(const std::string& appId) {
  tav_android_fb_sdk_init(appId);
  // This method is static, so the flag goes to the singleton; isFBAppInstalled() gives false until
  // this has run.
  getInstance()->_appInstalled = tav_android_fb_sdk_isFBAppInstalled();
  return true;
}

void FBConnectHelper::getDefaultPermissions(std::set<std::string>& permissions, bool& read) {
  // Inserting into a set keeps what the caller put there and ignores duplicates.
  permissions.insert({"public_profile", "email", "user_friends"});
  read = true;
}

void FBConnectHelper::init() { tav_android_fb_connect_init(); }

bool FBConnectHelper::hasLoggedIn() const { return tav_android_fb_connect_hasLoggedIn(); }

bool FBConnectHelper::checkPermissions(const std::set<std::string>& permissions) const {
  return tav_android_fb_connect_checkPermission(permissions);
}

void FBConnectHelper::logout() {
  tav_android_fb_connect_logout();
  // The running request and the waiting ones all raise a failure marked as cancelled, so their
  // callers are not left without an outcome.
  FBReqQueue::getInstance()->clearReqs(/*cancelled=*/true);
}

FBLoginReq* FBConnectHelper::login(const std::set<std::string>* permissions, bool read) {
  auto owned = std::make_unique<FBLoginReq>(permissions, read);
  FBLoginReq* req = owned.get();
  // shiftReq also displaces a running request, which goes back to the waiting list behind the
  // login and is submitted again later. FBReq::submit relies on this when permissions are lacking.
  FBReqQueue::getInstance()->shiftReq(std::move(owned));
  return req;
}

FBGetSelfInfoReq* FBConnectHelper::getSelfInfo() { return push<FBGetSelfInfoReq>(); }

FBGetInvitableFriendsReq* FBConnectHelper::getInvitableFriends(const std::set<std::string>* texts, int number) {
  // The request's constructor takes the number first, the reverse of this method's order.
  return push<FBGetInvitableFriendsReq>(number, texts);
}

FBSendGameRequestReq* FBConnectHelper::sendGameRequests(const std::set<std::string>& recipients,
                                                        const std::string& textA, int number, const std::string& textB,
                                                        const std::string& textC) {
  // The number moves behind textB here. Both texts are strings, so the compiler would not notice
  // if they were swapped.
  return push<FBSendGameRequestReq>(recipients, textA, textB, number, textC);
}

FBShareLinkByDialogReq* FBConnectHelper::shareByDialog(const ShareLinkByDialog& content) {
  return push<FBShareLinkByDialogReq>(content);
}

FBShareImageByDialogReq* FBConnectHelper::shareByDialog(const ShareImageByDialog& content) {
  return push<FBShareImageByDialogReq>(content);
}

FBShareByGraphReq* FBConnectHelper::shareByGraphApi(const ShareContentByGraph& content) {
  return push<FBShareByGraphReq>(content);
}

void FBConnectHelper::login(std::function<void()> onSuccess, OnFailed onFailed) {
  // When logged in, onSuccess runs before this method returns and no request is queued. It must
  // not be empty, because calling an empty std::function throws.
  if (hasLoggedIn()) {
    onSuccess();
    return;
  }
  request([this] { return login(nullptr, true); }, [onSuccess = std::move(onSuccess)](const FBResult*) { onSuccess(); },
          std::move(onFailed));
}

void FBConnectHelper::request(const std::function<WEventDispatcher*()>& factory, OnSuccess onSuccess,
                              OnFailed onFailed) {
  // The factory is called at once and not stored, which is why the callback forms below may
  // capture their parameters by reference.
  WEventDispatcher* req = factory();
  req->addEventListener(kEventTypeFBReqSuccess, this, [onSuccess = std::move(onSuccess)](WEvent* event) {
    // The cast holds because FBReq::succeed raises this event type with an FBReqEvent. The result
    // is null for requests that do not override getResult().
    onSuccess(static_cast<FBReqEvent*>(event)->result);
  });
  // An empty onFailed gets no listener, as calling it would throw. The listener ignores the event,
  // so its cancelled mark does not reach the callback.
  if (onFailed)
    req->addEventListener(kEventTypeFBReqFailed, this, [onFailed = std::move(onFailed)](WEvent*) { onFailed(); });
}

void FBConnectHelper::getSelfInfo(OnSuccess onSuccess, OnFailed onFailed) {
  request([this] { return getSelfInfo(); }, std::move(onSuccess), std::move(onFailed));
}

void FBConnectHelper::getInvitableFriends(OnSuccess onSuccess, const std::set<std::string>* texts, int number,
                                          OnFailed onFailed) {
  request([&] { return getInvitableFriends(texts, number); }, std::move(onSuccess), std::move(onFailed));
}

void FBConnectHelper::sendGameRequests(const std::set<std::string>& recipients, const std::string& textA,
                                       OnSuccess onSuccess, int number, const std::string& textB,
                                       const std::string& textC, OnFailed onFailed) {
  request([&] { return sendGameRequests(recipients, textA, number, textB, textC); }, std::move(onSuccess),
          std::move(onFailed));
}

void FBConnectHelper::shareByDialog(const ShareLinkByDialog& content, OnSuccess onSuccess, OnFailed onFailed) {
  // The type of the content picks the overload: a link or an image, and without callbacks the form
  // that queues.
  request([&] { return shareByDialog(content); }, std::move(onSuccess), std::move(onFailed));
}

void FBConnectHelper::shareByDialog(const ShareImageByDialog& content, OnSuccess onSuccess, OnFailed onFailed) {
  request([&] { return shareByDialog(content); }, std::move(onSuccess), std::move(onFailed));
}

void FBConnectHelper::shareByGraphApi(const ShareContentByGraph& content, OnSuccess onSuccess, OnFailed onFailed) {
  request([&] { return shareByGraphApi(content); }, std::move(onSuccess), std::move(onFailed));
}

}  // namespace tav
