#include "core/app/PlatformIds.h"
#include "core/stream/Processor.h"
#include "game/flow/LogicMan.h"
#include "game/flow/messages/ServerRecords.h"
#include "game/flow/messages/ServiceRecords.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Log.h"
#include "services/ads/AdLogicMan.h"
#include "services/ads/AdMan.h"
#include "services/shop/ShopMan.h"

namespace {

/// Hands its messages to one operation of the flow.
template <class Message, void (LogicMan::*operation)(const Message&)>
class FlowProcessor final : public tav::ProcessorOf<Message> {
  void handle(Message& message) const override { (LogicMan::getInstance()->*operation)(message); }
};

using S2CErrorProcessor = FlowProcessor<S2CError, &LogicMan::msgError>;
using S2CGetServerListProcessor = FlowProcessor<S2CGetServerList, &LogicMan::onGetServerList>;
using S2CGetServerInfoProcessor = FlowProcessor<S2CGetServerInfo, &LogicMan::onGetServerInfo>;
using S2CGetRewardProcessor = FlowProcessor<S2CGetReward, &LogicMan::onGetReward>;
using S2CTapjoyOfferWallRewardProcessor =
    FlowProcessor<S2CTapjoyOfferWallReward, &LogicMan::onGetTapjoyOfferWallReward>;

class S2CProtoListProcessor final : public tav::ProcessorOf<S2CProtoList> {
  void handle(S2CProtoList& list) const override {
    for (const auto& protocol : list.protocols) {
      // A quit order ends the game where it stands in the list.
      if (engine::Director::getInstance()->hasEnded()) return;
      if (const Processor* processor = getProcessor(protocol->type)) {
        processor->process(protocol.get());
      } else {
        engine::log("error:Fail to find processor for protocol ", protocol->type);
      }
    }
  }
};

class S2CShopConfigProcessor final : public tav::ProcessorOf<S2CShopConfig> {
  static int platformOf(int type) {
    using Platform = tav::PurchasePlatform;
    switch (type) {
      case kS2CAppStoreShopConfig: return Platform::kAppStore;
      case kS2CGooglePlayShopConfig: return Platform::kGooglePlay;
      case kS2CCMGCShopConfig: return Platform::kCMGC;
      case kS2CBSharkShopConfig: return Platform::kBShark;
      case kS2CMOLPointsWalletShopConfig: return Platform::kMOLPointsWallet;
      case kS2CMOLPointsCardShopConfig: return Platform::kMOLPointsCard;
      case kS2CFortumoShopConfig: return Platform::kFortumo;
      case kS2CMyCardShopConfig: return Platform::kMyCard;
      default: return Platform::kNone;
    }
  }

  void handle(S2CShopConfig& message) const override {
    tav::ShopMan* shop = tav::ShopMan::getSupportedShopMan(platformOf(message.type));
    if (!shop) return;
    shop->setShopConfig(&message.body);
    shop->checkActivate();
  }
};

class S2CBeginPurchaseProcessor final : public tav::ProcessorOf<S2CBeginPurchase> {
  void handle(S2CBeginPurchase& message) const override {
    tav::ShopMan::routeBeginAnswer(message.isSuccess(), &message.body);
  }
};

class S2CVerifyPurchaseProcessor final : public tav::ProcessorOf<S2CVerifyPurchase> {
  void handle(S2CVerifyPurchase& message) const override {
    tav::ShopMan::routeVerifyAnswer(message.isSuccess(), &message.body);
  }
};

class S2CAdLocationConfigProcessor final : public tav::ProcessorOf<S2CAdLocationConfig> {
  void handle(S2CAdLocationConfig& message) const override { tav::AdMan::addAdLocationConfig(&message.body); }
};

class S2CAdPlatformConfigProcessor final : public tav::ProcessorOf<S2CAdPlatformConfig> {
  void handle(S2CAdPlatformConfig& message) const override {
    tav::AdMan::setAdPlatformConfig(message.body.adPlatform, &message.body);
  }
};

class S2CAdLogicConfigProcessor final : public tav::ProcessorOf<S2CAdLogicConfig> {
  void handle(S2CAdLogicConfig& message) const override { tav::AdLogicMan::getInstance()->setConfig(message.body); }
};

template <class Processor, int... types>
tav::ProcessorRegister processes() {
  return tav::ProcessorRegister({types...}, std::make_shared<Processor>());
}

const tav::ProcessorRegister kProcessors[] = {
    processes<S2CErrorProcessor, kS2CError>(),
    processes<S2CProtoListProcessor, kS2CProtoList>(),
    processes<S2CGetServerListProcessor, kS2CGetServerList>(),
    processes<S2CGetServerInfoProcessor, kS2CGetServerInfo>(),
    processes<S2CGetRewardProcessor, kS2CGetReward>(),
    processes<S2CShopConfigProcessor, kS2CAppStoreShopConfig, kS2CGooglePlayShopConfig, kS2CCMGCShopConfig,
              kS2CBSharkShopConfig, kS2CMOLPointsWalletShopConfig, kS2CMOLPointsCardShopConfig, kS2CFortumoShopConfig,
              kS2CMyCardShopConfig>(),
    processes<S2CVerifyPurchaseProcessor, kS2CAppStoreVerifyPurchase, kS2CGooglePlayVerifyPurchase,
              kS2CCMGCVerifyPurchase, kS2CBSharkVerifyPurchase, kS2CMOLVerifyPurchase, kS2CFortumoVerifyPurchase,
              kS2CMyCardVerifyPurchase>(),
    processes<S2CBeginPurchaseProcessor, kS2CMOLBeginPurchase>(),
    processes<S2CTapjoyOfferWallRewardProcessor, kS2CTapjoyOfferWallReward>(),
    processes<S2CAdLocationConfigProcessor, kS2CAdLocationConfig>(),
    processes<S2CAdPlatformConfigProcessor, kS2CAmazonAdsInterstitialConfig, kS2CChartboostConfig>(),
    processes<S2CAdLogicConfigProcessor, kS2CAdLogicConfig>(),
};

}  // namespace
