#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/stream/Protocol.h"
#include "core/stream/Record.h"
#include "game/flow/messages/MessageTypes.h"
#include "services/shop/records/ShopRequests.h"

/// What every request says of its sender.
struct C2SProto : tav::JsonRecord<C2SProto, tav::Protocol> {
  explicit C2SProto(int type) : Record(type) {}

  std::string version;
  int appId = 0;
  int targetPlatform = 0;
  int releasePlatform = 0;
  /// The device id.
  std::string identity;

  static void fields(auto& self, auto&& visit) {
    visit("version", self.version);
    visit("appId", self.appId);
    visit("targetPlatform", self.targetPlatform);
    visit("releasePlatform", self.releasePlatform);
    visit("identity", self.identity);
  }
};

/// Asks the gate server where the logic server is.
struct C2SGetServerList : tav::JsonRecord<C2SGetServerList, C2SProto> {
  C2SGetServerList() : Record(kC2SGetServerList) {}

  std::string countryCode;
  std::string lang;

  static void fields(auto& self, auto&& visit) {
    visit("countryCode", self.countryCode);
    visit("lang", self.lang);
  }
};

/// Asks for the time, the tuning, and the catalogues and ad rules that this client can use.
struct C2SGetServerInfo : tav::JsonRecord<C2SGetServerInfo, C2SProto> {
  C2SGetServerInfo() : Record(kC2SGetServerInfo) {}

  std::string countryCode;
  std::string lang;
  int level = 0;
  int64_t coin = 0;
  std::vector<int> supportedPurchasePlatforms;
  std::set<int> supportedAdPlatforms;
  std::set<int> supportedAdLocations;

  static void fields(auto& self, auto&& visit) {
    visit("countryCode", self.countryCode);
    visit("lang", self.lang);
    visit("level", self.level);
    visit("coin", self.coin);
    visit("supportedPurchasePlatforms", self.supportedPurchasePlatforms);
    visit("supportedAdPlatforms", self.supportedAdPlatforms);
    visit("supportedAdLocations", self.supportedAdLocations);
  }
};

/// Asks for the gifts that the player has not had yet.
struct C2SGetReward : tav::JsonRecord<C2SGetReward, C2SProto> {
  C2SGetReward() : Record(kC2SGetReward) {}

  std::string lang;
  std::set<int> excludeRewardIds;

  static void fields(auto& self, auto&& visit) {
    visit("lang", self.lang);
    visit("excludeRewardIds", self.excludeRewardIds);
  }
};

/// Asks the server to grant what the offer wall has counted up.
struct C2STapjoyOfferWallReward : tav::JsonRecord<C2STapjoyOfferWallReward, C2SProto> {
  C2STapjoyOfferWallReward() : Record(kC2STapjoyOfferWallReward) {}

  int64_t reward = 0;

  static void fields(auto& self, auto&& visit) { visit("reward", self.reward); }
};

/// Carries a shop's request, whose members join its own in one object. The request must outlive it.
template <class Request>
class C2SPurchase : public C2SProto {
 public:
  C2SPurchase(int type, const Request& request) : C2SProto(type), _request(request) {}

  using C2SProto::encode;
  void encode(tav::JsonStream& stream) const override {
    C2SProto::encode(stream);
    stream.push(_request);
  }

 private:
  const Request& _request;
};

using C2SBeginPurchase = C2SPurchase<tav::ShopBeginPurchaseReq>;
using C2SVerifyPurchase = C2SPurchase<tav::ShopVerifyPurchaseReq>;

/// A player's name with one kind of account.
struct Account : tav::JsonRecord<Account> {
  int platform = 0;
  std::string identity;

  static void fields(auto& self, auto&& visit) {
    visit("platform", self.platform);
    visit("identity", self.identity);
  }
};
