#include "game/flow/messages/MsgMan.h"

#include <algorithm>

#include "config/Settings.h"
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

bool isPurchaseRequest(const tav::HttpReq& request) {
  const tav::Framing asServer{.receiveKey = transport().sendKey, .compress = transport().compress};
  tav::Protocol head;
  tav::JsonStreamCoder().decode(asServer.unframe(request.body), head);
  return head.type >= kC2SAppStoreVerifyPurchase && head.type <= kC2SMyCardVerifyPurchase;
}

bool holdsVerdict(const tav::Protocol* answer) {
  if (const auto* list = dynamic_cast<const S2CProtoList*>(answer)) {
    return std::ranges::any_of(list->protocols, [](const auto& inner) { return holdsVerdict(inner.get()); });
  }
  return dynamic_cast<const S2CBeginPurchase*>(answer) || dynamic_cast<const S2CVerifyPurchase*>(answer);
}

/// A player who is buying waits behind the busy indicator, so a request that has ended without a verdict is a failure.
void checkPurchaseAnswered(tav::WEvent* event) {
  const auto& ended = static_cast<const tav::HttpProtocolEvent&>(*event);
  if (!holdsVerdict(ended.protocol) && isPurchaseRequest(*ended.request)) tav::ShopMan::onServerAnswerLost();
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
