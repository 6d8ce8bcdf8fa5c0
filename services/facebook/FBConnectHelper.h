#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/engine/base/Immortal.h"
#include "services/facebook/FBRequests.h"

namespace tav {

/// The game's way to Facebook. Each operation queues a request, with a login in front of it when permissions are
/// lacking. Either listen at once on the request that is returned, which lives until it has raised its outcome, or use
/// the form with callbacks. Main thread only.
class FBConnectHelper : public WEventDispatcher {
 public:
  using ShareContentByDialog = facebook::ShareContentByDialog;
  using ShareLinkByDialog = facebook::ShareLinkByDialog;
  using ShareImageByDialog = facebook::ShareImageByDialog;
  using ShareContentByGraph = facebook::ShareContentByGraph;
  /// The result must not be kept beyond the call.
  using OnSuccess = std::function<void(const FBResult*)>;
  /// Called for a failure and a cancellation alike; may be empty.
  using OnFailed = std::function<void()>;

  static FBConnectHelper* getInstance();
  static bool initFBSDK(const std::string& appId);
  /// Adds to what `permissions` holds.
  static void getDefaultPermissions(std::set<std::string>& permissions, bool& read);

  void init();
  bool isFBAppInstalled() const { return _appInstalled; }
  bool hasLoggedIn() const;
  bool checkPermissions(const std::set<std::string>& permissions) const;
  /// Cancels every pending request.
  void logout();

  /// Goes ahead of every other request.
  FBLoginReq* login(const std::set<std::string>* permissions, bool read);
  FBGetSelfInfoReq* getSelfInfo();
  FBGetInvitableFriendsReq* getInvitableFriends(const std::set<std::string>* texts, int number);
  FBSendGameRequestReq* sendGameRequests(const std::set<std::string>& recipients, const std::string& textA, int number,
                                         const std::string& textB, const std::string& textC);
  FBShareLinkByDialogReq* shareByDialog(const ShareLinkByDialog& content);
  FBShareImageByDialogReq* shareByDialog(const ShareImageByDialog& content);
  FBShareByGraphReq* shareByGraphApi(const ShareContentByGraph& content);

  /// Succeeds at once when the player is logged in.
  void login(std::function<void()> onSuccess, OnFailed onFailed);
  /// `factory` queues the request and returns it.
  void request(const std::function<WEventDispatcher*()>& factory, OnSuccess onSuccess, OnFailed onFailed);
  void getSelfInfo(OnSuccess onSuccess, OnFailed onFailed);
  void getInvitableFriends(OnSuccess onSuccess, const std::set<std::string>* texts, int number, OnFailed onFailed);
  void sendGameRequests(const std::set<std::string>& recipients, const std::string& textA, OnSuccess onSuccess,
                        int number, const std::string& textB, const std::string& textC, OnFailed onFailed);
  void shareByDialog(const ShareLinkByDialog& content, OnSuccess onSuccess, OnFailed onFailed);
  void shareByDialog(const ShareImageByDialog& content, OnSuccess onSuccess, OnFailed onFailed);
  void shareByGraphApi(const ShareContentByGraph& content, OnSuccess onSuccess, OnFailed onFailed);

 private:
  friend class engine::Immortal<FBConnectHelper>;
  FBConnectHelper() = default;

  bool _appInstalled = false;
};

}  // namespace tav
