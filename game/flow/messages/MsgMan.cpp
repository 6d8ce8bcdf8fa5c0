#include "game/flow/messages/MsgMan.h"

#include <algorithm>

#include "config/Settings.h"
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfigMan.h"
#include "core/net/EventHttpProtocolMan.h"
#include "core/res/Localization.h"
#include "core/stream/StreamCoder.h"
#include "core/util/ClientUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/flow/AppId.h"
#include "game/flow/messages/ServerRecords.h"
#include "game/flow/messages/ServiceRecords.h"
#include "services/ads/AdMan.h"
#include "services/shop/ShopMan.h"

namespace {

constexpr int kTimeoutSeconds = 30;
/// Above that of the processors, so that a server error's own text is the one that stays on the indicator.
constexpr int kBeforeProcessors = 1;

tav::EventHttpProtocolMan& transport() { return *tav::EventHttpProtocolMan::getInstance(); }

/// The members of a request that tell whose purchase it serves.
struct PurchaseHead : tav::JsonRecord<PurchaseHead, tav::Protocol> {
  int purchasePlatform = tav::PurchasePlatform::kNone;

  static void fields(auto& self, auto&& visit) { visit("purchasePlatform", self.purchasePlatform); }
};

/// The platform whose purchase the request serves; kNone for a request of no purchase.
int purchasePlatformOf(const tav::HttpReq& request) {
  using Platform = tav::PurchasePlatform;
  const tav::Framing asServer{.receiveKey = transport().sendKey, .compress = transport().compress};
  PurchaseHead head;
  tav::JsonStreamCoder().decode(asServer.unframe(request.body), head);
  switch (head.type) {
    case kC2SAppStoreVerifyPurchase: return Platform::kAppStore;
    case kC2SGooglePlayVerifyPurchase: return Platform::kGooglePlay;
    case kC2SCMGCVerifyPurchase: return Platform::kCMGC;
    case kC2SBSharkVerifyPurchase: return Platform::kBShark;
    case kC2SMOLBeginPurchase:
    case kC2SMOLVerifyPurchase: return head.purchasePlatform;
    case kC2SFortumoVerifyPurchase: return Platform::kFortumo;
    case kC2SMyCardVerifyPurchase: return Platform::kMyCard;
    default: return Platform::kNone;
  }
}

/// Whether the answer holds a begin or verify answer that names the platform.
bool holdsVerdictFor(const tav::Protocol* answer, int purchasePlatform) {
  if (const auto* list = dynamic_cast<const S2CProtoList*>(answer)) {
    return std::ranges::any_of(list->protocols,
                               [&](const auto& inner) { return holdsVerdictFor(inner.get(), purchasePlatform); });
  }
  if (const auto* opening = dynamic_cast<const S2CBeginPurchase*>(answer)) {
    return opening->body.purchasePlatform == purchasePlatform;
  }
  const auto* verdict = dynamic_cast<const S2CVerifyPurchase*>(answer);
  return verdict && verdict->body.purchasePlatform == purchasePlatform;
}

/// A player who is buying waits behind the busy indicator, so a purchase request that has ended without a verdict for
/// its platform ends that purchase: as kept where its proof is, else as failed. The other platforms' purchases go on.
void checkPurchaseAnswered(tav::WEvent* event) {
  const auto& ended = static_cast<const tav::HttpProtocolEvent&>(*event);
  const int platform = purchasePlatformOf(*ended.request);
  if (platform != tav::PurchasePlatform::kNone && !holdsVerdictFor(ended.protocol, platform)) {
    tav::ShopMan::onServerAnswerLost(platform);
  }
}

}  // namespace

MsgMan* MsgMan::getInstance() {
  static engine::Immortal<MsgMan> instance;
  return instance.get();
}

MsgMan::MsgMan() {
  transport().addEventListener(tav::kEventTypeHttpProtocolError, this,
                               [this](tav::WEvent* event) { onProtocolError(event); });
  transport().addEventListener(tav::kEventTypeHttpNewProtocol, this, checkPurchaseAnswered, {}, kBeforeProcessors);
}

void MsgMan::init(const std::string& gateUrl) {
  _gateServerUrl = gateUrl;
  transport().coder = tav::JsonProtocolCoder::getDefaultInstance();
  transport().receiveKey = settings::kMessageReceiveKey;
  transport().sendKey = settings::kMessageSendKey;
  transport().compress = true;
}

void MsgMan::onProtocolError(tav::WEvent* /*event*/) { EventMan::getInstance()->dispatchEvent(kEventTypeMsgError); }

void MsgMan::fillBaseInfo(C2SProto& request) const {
  request.version = kClientVersion;
  request.appId = gameConfig().appId;
  request.targetPlatform = tav::TAVConfigMan::_targetPlatform;
  request.releasePlatform = gameConfig().releasePlatform;
  request.identity = tav::ClientUtils::getUDID();
}

void MsgMan::post(const std::string& url, C2SProto& request) const {
  fillBaseInfo(request);
  transport().post(url, &request, kTimeoutSeconds);
}

void MsgMan::getServerList() {
  C2SGetServerList request;
  request.countryCode = tav::ClientUtils::getISOCountryCode();
  request.lang = tav::Localization::getInstance()->language();
  post(_gateServerUrl, request);
}

void MsgMan::getServerInfo() {
  C2SGetServerInfo request;
  request.countryCode = tav::ClientUtils::getISOCountryCode();
  request.lang = tav::Localization::getInstance()->language();
  request.level = Game::getInstance()->level;
  request.coin = Game::getInstance()->coins;
  tav::ShopMan::getSupportedPurchasePlatforms(request.supportedPurchasePlatforms);
  tav::AdMan::getSupportedAdPlatforms(request.supportedAdPlatforms);
  request.supportedAdLocations = tav::AdMan::_supportedAdLocations;
  post(_logicServerUrl, request);
}

void MsgMan::getReward(const std::set<int>& excludeRewardIds) {
  C2SGetReward request;
  request.lang = tav::Localization::getInstance()->language();
  request.excludeRewardIds = excludeRewardIds;
  post(_logicServerUrl, request);
}

void MsgMan::beginPurchase(C2SBeginPurchase& request) { post(_logicServerUrl, request); }

void MsgMan::verifyPurchase(C2SVerifyPurchase& request) { post(_logicServerUrl, request); }

void MsgMan::tapjoyOfferWallReward(int64_t reward) {
  C2STapjoyOfferWallReward request;
  request.reward = reward;
  post(_logicServerUrl, request);
}
