#pragma once

#include <set>
#include <string>
#include <vector>

namespace tav {

/// What a Facebook request brings back. It lives in the request, and so only while the outcome is being delivered.
struct FBResult {
  virtual ~FBResult() = default;
};

/// The player's own profile.
struct FBSelfInfoRes : FBResult {
  std::string id;
  std::string name;
  bool male = false;
  std::string email;
  std::string pictureUrl;
};

/// A friend who does not play yet.
struct FBInvitableFriend {
  std::string id;
  std::string name;
  std::string pictureUrl;
};

/// The friends who can be invited, in the order of the answer.
struct FBInvitableFriendsRes : FBResult {
  std::vector<FBInvitableFriend> friends;
};

/// A game request that was sent, and to whom.
struct FBSendGameRequestRes : FBResult {
  std::string requestId;
  std::set<std::string> recipients;
};

}  // namespace tav
