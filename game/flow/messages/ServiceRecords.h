#pragma once

#include "core/stream/Protocol.h"
#include "core/stream/Record.h"
#include "game/flow/messages/MessageTypes.h"
#include "services/ads/AdConfig.h"
#include "services/shop/records/ShopAnswers.h"
#include "services/shop/records/ShopConfigs.h"

/// A message that carries one of the services' records, whose members join its own in one JSON object.
/// A processor knows the record only as a `Body`; the message's type id decides which subclass it is.
template <class Body>
class S2CWrapper : public tav::Protocol {
 public:
  using Protocol::decode;
  using Protocol::encode;

  void encode(tav::JsonStream& stream) const override {
    Protocol::encode(stream);
    stream.push(body);
  }
  void decode(const tav::JsonStream& stream) override {
    Protocol::decode(stream);
    stream.pop(body);
  }

  Body& body;

 protected:
  S2CWrapper(int type, Body& body) : Protocol(type), body(body) {}
};

/// The verdict on a step of a purchase.
template <class Body>
class S2CVerdict : public tav::JsonRecord<S2CVerdict<Body>, S2CWrapper<Body>> {
 public:
  bool isSuccess() const { return retcode == 0; }

  int retcode = 0;

  static void fields(auto& self, auto&& visit) { visit("retcode", self.retcode); }

 protected:
  S2CVerdict(int type, Body& body) : tav::JsonRecord<S2CVerdict, S2CWrapper<Body>>(type, body) {}
};

/// Holds a message's record. As the first base, it is built before the wrapper that refers to it.
template <class Content>
struct S2CStorage {
  Content record;
};

/// The message of type `id`: a `Wrapper` that owns its `Content`.
template <int id, class Wrapper, class Content>
struct S2CMessage final : S2CStorage<Content>, Wrapper {
  S2CMessage() : Wrapper(id, this->record) {}
  S2CMessage(const S2CMessage&) = delete;
  S2CMessage& operator=(const S2CMessage&) = delete;
};

using S2CShopConfig = S2CWrapper<tav::ShopConfig>;
using S2CAppStoreShopConfig = S2CMessage<kS2CAppStoreShopConfig, S2CShopConfig, tav::AppStoreShopConfig>;
using S2CGooglePlayShopConfig = S2CMessage<kS2CGooglePlayShopConfig, S2CShopConfig, tav::GooglePlayShopConfig>;
using S2CCMGCShopConfig = S2CMessage<kS2CCMGCShopConfig, S2CShopConfig, tav::CMGCShopConfig>;
using S2CBSharkShopConfig = S2CMessage<kS2CBSharkShopConfig, S2CShopConfig, tav::BSharkShopConfig>;
using S2CMOLPointsWalletShopConfig =
    S2CMessage<kS2CMOLPointsWalletShopConfig, S2CShopConfig, tav::MOLPointsWalletShopConfig>;
using S2CMOLPointsCardShopConfig = S2CMessage<kS2CMOLPointsCardShopConfig, S2CShopConfig, tav::MOLPointsCardShopConfig>;
using S2CFortumoShopConfig = S2CMessage<kS2CFortumoShopConfig, S2CShopConfig, tav::FortumoShopConfig>;
using S2CMyCardShopConfig = S2CMessage<kS2CMyCardShopConfig, S2CShopConfig, tav::MyCardShopConfig>;

using S2CBeginPurchase = S2CVerdict<tav::ShopBeginPurchaseRes>;
using S2CMOLBeginPurchase = S2CMessage<kS2CMOLBeginPurchase, S2CBeginPurchase, tav::MOLBeginPurchaseRes>;

using S2CVerifyPurchase = S2CVerdict<tav::ShopVerifyPurchaseRes>;
using S2CAppStoreVerifyPurchase =
    S2CMessage<kS2CAppStoreVerifyPurchase, S2CVerifyPurchase, tav::AppStoreVerifyPurchaseRes>;
using S2CGooglePlayVerifyPurchase =
    S2CMessage<kS2CGooglePlayVerifyPurchase, S2CVerifyPurchase, tav::GooglePlayVerifyPurchaseRes>;
using S2CCMGCVerifyPurchase = S2CMessage<kS2CCMGCVerifyPurchase, S2CVerifyPurchase, tav::CMGCVerifyPurchaseRes>;
using S2CBSharkVerifyPurchase = S2CMessage<kS2CBSharkVerifyPurchase, S2CVerifyPurchase, tav::BSharkVerifyPurchaseRes>;
using S2CMOLVerifyPurchase = S2CMessage<kS2CMOLVerifyPurchase, S2CVerifyPurchase, tav::MOLVerifyPurchaseRes>;
using S2CFortumoVerifyPurchase =
    S2CMessage<kS2CFortumoVerifyPurchase, S2CVerifyPurchase, tav::FortumoVerifyPurchaseRes>;
using S2CMyCardVerifyPurchase = S2CMessage<kS2CMyCardVerifyPurchase, S2CVerifyPurchase, tav::MyCardVerifyPurchaseRes>;

using S2CAdPlatformConfig = S2CWrapper<tav::AdPlatformConfig>;
using S2CAmazonAdsInterstitialConfig =
    S2CMessage<kS2CAmazonAdsInterstitialConfig, S2CAdPlatformConfig, tav::AmazonAdsInterstitialConfig>;
using S2CChartboostConfig = S2CMessage<kS2CChartboostConfig, S2CAdPlatformConfig, tav::ChartboostConfig>;

using S2CAdLocationConfig = S2CMessage<kS2CAdLocationConfig, S2CWrapper<tav::AdLocationConfig>, tav::AdLocationConfig>;
using S2CAdLogicConfig = S2CMessage<kS2CAdLogicConfig, S2CWrapper<tav::AdLogicConfig>, tav::AdLogicConfig>;
