#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/shop/records/PlatformProducts.h"

namespace tav {

/// The catalogue that the server sends for one payment platform.
struct ShopConfig : JsonRecord<ShopConfig> {};

/// A catalogue of one platform's products.
template <class PlatformProduct>
struct ProductCatalogue : JsonRecord<ProductCatalogue<PlatformProduct>, ShopConfig> {
  using Product = PlatformProduct;

  std::vector<Product> products;

  static void fields(auto& self, auto&& visit) { visit("products", self.products); }
};

/// The catalogue of a platform that is offered beside the device's own store, from a player level on.
template <class PlatformProduct>
struct ThirdPartyCatalogue : JsonRecord<ThirdPartyCatalogue<PlatformProduct>, ProductCatalogue<PlatformProduct>> {
  int activeLevel = 0;
  std::string icon;

  static void fields(auto& self, auto&& visit) {
    visit("activeLevel", self.activeLevel);
    visit("icon", self.icon);
  }
};

struct AppStoreShopConfig : ProductCatalogue<AppStoreProduct> {};
struct GooglePlayShopConfig : ProductCatalogue<GooglePlayProduct> {};
struct MOLPointsWalletShopConfig : ThirdPartyCatalogue<MOLPointsWalletProduct> {};
struct MOLPointsCardShopConfig : ThirdPartyCatalogue<MOLPointsCardProduct> {};
struct CMGCShopConfig : ThirdPartyCatalogue<CMGCProduct> {};

/// MyCard's catalogue, with the credentials that start its service.
struct MyCardShopConfig : JsonRecord<MyCardShopConfig, ThirdPartyCatalogue<MyCardProduct>> {
  std::string gameId;
  std::string companySecurityKey;
  uint8_t isTestServer = 0;

  static void fields(auto& self, auto&& visit) {
    visit("gameId", self.gameId);
    visit("companySecurityKey", self.companySecurityKey);
    visit("isTestServer", self.isTestServer);
  }
};

/// Fortumo's catalogue, with the credentials that start its service.
struct FortumoShopConfig : JsonRecord<FortumoShopConfig, ThirdPartyCatalogue<FortumoProduct>> {
  std::string serviceId;
  std::string inAppSecret;

  static void fields(auto& self, auto&& visit) {
    visit("serviceId", self.serviceId);
    visit("inAppSecret", self.inAppSecret);
  }
};

/// BShark's catalogue, with the credentials that start its service.
struct BSharkShopConfig : JsonRecord<BSharkShopConfig, ThirdPartyCatalogue<BSharkProduct>> {
  std::string bsharkAppId;
  std::string bsharkAppKey;

  static void fields(auto& self, auto&& visit) {
    visit("bsharkAppId", self.bsharkAppId);
    visit("bsharkAppKey", self.bsharkAppKey);
  }
};

}  // namespace tav
