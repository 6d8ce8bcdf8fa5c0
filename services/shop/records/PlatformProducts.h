#pragma once

#include <cstdint>
#include <string>

#include "services/shop/records/ShopProduct.h"

namespace tav {

/// A product of the App Store.
struct AppStoreProduct : ShopProduct {};

/// A product of Google Play: consumable or a subscription.
struct GooglePlayProduct : JsonRecord<GooglePlayProduct, ShopProduct> {
  static constexpr char kConsumable[] = "inapp";
  static constexpr char kSubscription[] = "subs";

  std::string skuType;

  static void fields(auto& self, auto&& visit) { visit("skuType", self.skuType); }
};

/// A product paid from a MOL points wallet.
struct MOLPointsWalletProduct : JsonRecord<MOLPointsWalletProduct, ShopProduct> {
  std::string description;
  std::string priceInFractionUnit;

  static void fields(auto& self, auto&& visit) {
    visit("description", self.description);
    visit("priceInFractionUnit", self.priceInFractionUnit);
  }
};

/// A price tier of MOL points cards.
struct MOLPointsCardProduct : JsonRecord<MOLPointsCardProduct, ShopProduct> {
  std::string description;
  /// In the unit of the verified amount.
  int64_t priceInFractionUnit = 0;

  static void fields(auto& self, auto&& visit) {
    visit("description", self.description);
    visit("priceInFractionUnit", self.priceInFractionUnit);
  }
};

/// A product paid through MyCard.
struct MyCardProduct : JsonRecord<MyCardProduct, ShopProduct> {
  std::string productDesc;

  static void fields(auto& self, auto&& visit) { visit("productDesc", self.productDesc); }
};

/// A product paid through Fortumo.
struct FortumoProduct : JsonRecord<FortumoProduct, ShopProduct> {
  std::string displayNameOnReceipt;

  static void fields(auto& self, auto&& visit) { visit("displayNameOnReceipt", self.displayNameOnReceipt); }
};

/// A product paid with `requestTimes` text messages of `requestPrice` each.
struct BSharkProduct : JsonRecord<BSharkProduct, ShopProduct> {
  std::string requestPrice;
  int requestTimes = 0;

  static void fields(auto& self, auto&& visit) {
    visit("requestPrice", self.requestPrice);
    visit("requestTimes", self.requestTimes);
  }
};

/// A product charged at one of the carrier's billing points.
struct CMGCProduct : JsonRecord<CMGCProduct, ShopProduct> {
  uint8_t useSms = 0;
  uint8_t isRepeated = 0;
  std::string billingIndex;

  static void fields(auto& self, auto&& visit) {
    visit("useSms", self.useSms);
    visit("isRepeated", self.isRepeated);
    visit("billingIndex", self.billingIndex);
  }
};

}  // namespace tav
