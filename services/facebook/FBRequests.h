#pragma once

#include <set>
#include <string>
#include <utility>

#include "services/facebook/FBReq.h"
#include "services/facebook/FBShareContent.h"

namespace tav {

/// Logs the player in, or asks for further permissions.
class FBLoginReq final : public FBBaseReq {
 public:
  /// No permissions at all stand for the default ones, for reading.
  FBLoginReq(const std::set<std::string>* permissions, bool read);
  void getRequiredPermissions(std::set<std::string>& /*permissions*/, bool& /*read*/) const override {}

 private:
  bool doSubmit() override;

  std::set<std::string> _permissions;
  bool _read;
};

/// Reads the player's own profile.
class FBGetSelfInfoReq final : public FBBaseReq {
 public:
  const FBResult* getResult() const override { return &_result; }
  bool onResponse(const std::string& answer) override;

 private:
  bool doSubmit() override;

  FBSelfInfoRes _result;
};

/// Lists the friends who can be invited; those without an id are left out.
class FBGetInvitableFriendsReq final : public FBBaseReq {
 public:
  /// `texts` may be null.
  FBGetInvitableFriendsReq(int number, const std::set<std::string>* texts);
  const FBResult* getResult() const override { return &_result; }
  bool onResponse(const std::string& answer) override;

 private:
  bool doSubmit() override;

  int _number;
  std::set<std::string> _texts;
  FBInvitableFriendsRes _result;
};

/// Sends a game request to some friends.
class FBSendGameRequestReq final : public FBBaseReq {
 public:
  FBSendGameRequestReq(std::set<std::string> recipients, std::string textA, std::string textB, int number,
                       std::string textC);
  const FBResult* getResult() const override { return &_result; }
  bool onResponse(const std::string& answer) override;

 private:
  bool doSubmit() override;

  std::set<std::string> _recipients;
  std::string _textB;
  std::string _textA;
  std::string _textC;
  int _number;
  FBSendGameRequestRes _result;
};

/// Shares a link through Facebook's dialog.
class FBShareLinkByDialogReq final : public FBBaseReq {
 public:
  explicit FBShareLinkByDialogReq(facebook::ShareLinkByDialog content) : _content(std::move(content)) {}

 private:
  bool doSubmit() override;

  facebook::ShareLinkByDialog _content;
};

/// Shares pictures through Facebook's dialog. It keeps them until it ends, since it may be handed over again.
class FBShareImageByDialogReq final : public FBBaseReq {
 public:
  explicit FBShareImageByDialogReq(facebook::ShareImageByDialog content) : _content(std::move(content)) {}

 private:
  bool doSubmit() override;

  facebook::ShareImageByDialog _content;
};

/// Posts without a dialog, which takes the permission to publish.
class FBShareByGraphReq final : public FBBaseReq {
 public:
  explicit FBShareByGraphReq(facebook::ShareContentByGraph content) : _content(std::move(content)) {}
  void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const override;

 private:
  bool doSubmit() override;

  facebook::ShareContentByGraph _content;
};

}  // namespace tav
