#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "game/flow/messages/ClientRecords.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
class WEvent;
}

/// Sends the game's requests. Each returns at once; its answer reaches a processor on the main thread, and a failure
/// posts kEventTypeMsgError. Nothing is sent twice from here.
class MsgMan {
 public:
  static MsgMan* getInstance();

  void init(const std::string& gateUrl);
  /// Empty until the gate server has answered.
  const std::string& logicServerUrl() const { return _logicServerUrl; }
  void setLogicServerUrl(std::string url) { _logicServerUrl = std::move(url); }

  void fillBaseInfo(C2SProto& request) const;

  void getServerList();
  void getServerInfo();
  void getReward(const std::set<int>& excludeRewardIds);
  void beginPurchase(C2SBeginPurchase& request);
  void verifyPurchase(C2SVerifyPurchase& request);
  void tapjoyOfferWallReward(int64_t reward);

 private:
  friend class engine::Immortal<MsgMan>;
  MsgMan();

  void post(const std::string& url, C2SProto& request) const;
  void onProtocolError(tav::WEvent* event);

  std::string _gateServerUrl;
  std::string _logicServerUrl;
};
