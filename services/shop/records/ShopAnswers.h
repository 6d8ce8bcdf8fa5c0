#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stream/Record.h"
#include "services/shop/records/FortumoPayment.h"

namespace tav {

/// The server's answer to a begin request.
struct ShopBeginPurchaseRes : JsonRecord<ShopBeginPurchaseRes> {
  int purchasePlatform = 0;

  static void fields(auto& self, auto&& visit) { visit("purchasePlatform", self.purchasePlatform); }
};

/// The server's answer to a verify request.
struct ShopVerifyPurchaseRes : JsonRecord<ShopVerifyPurchaseRes> {
  int purchasePlatform = 0;
  std::string productId;

  static void fields(auto& self, auto&& visit) {
    visit("purchasePlatform", self.purchasePlatform);
    visit("productId", self.productId);
  }
};

/// The page on which the player pays through MOL.
struct MOLBeginPurchaseRes : JsonRecord<MOLBeginPurchaseRes, ShopBeginPurchaseRes> {
  std::string returnUrl;
  std::string paymentUrl;
  std::string paymentId;

  static void fields(auto& self, auto&& visit) {
    visit("returnUrl", self.returnUrl);
    visit("paymentUrl", self.paymentUrl);
    visit("paymentId", self.paymentId);
  }
};

/// The verdict on an App Store payment.
struct AppStoreVerifyPurchaseRes : JsonRecord<AppStoreVerifyPurchaseRes, ShopVerifyPurchaseRes> {
  std::string transactionId;

  static void fields(auto& self, auto&& visit) { visit("transactionId", self.transactionId); }
};

/// The verdict on a Google Play payment.
struct GooglePlayVerifyPurchaseRes : JsonRecord<GooglePlayVerifyPurchaseRes, ShopVerifyPurchaseRes> {
  std::string orderId;

  static void fields(auto& self, auto&& visit) { visit("orderId", self.orderId); }
};

/// The verdict on a MOL payment.
struct MOLVerifyPurchaseRes : JsonRecord<MOLVerifyPurchaseRes, ShopVerifyPurchaseRes> {
  std::string paymentId;
  /// What was paid, in the unit of the products' `priceInFractionUnit`.
  int64_t amount = 0;

  static void fields(auto& self, auto&& visit) {
    visit("paymentId", self.paymentId);
    visit("amount", self.amount);
  }
};

/// The verdict on a MyCard payment.
struct MyCardVerifyPurchaseRes : ShopVerifyPurchaseRes {};

/// The verdict on a Fortumo payment.
struct FortumoVerifyPurchaseRes : JsonRecord<FortumoVerifyPurchaseRes, ShopVerifyPurchaseRes>, FortumoPayment {
  static void fields(auto& self, auto&& visit) { paymentFields(self, visit); }
};

/// The verdict on the SMS payments of a BShark purchase.
struct BSharkVerifyPurchaseRes : JsonRecord<BSharkVerifyPurchaseRes, ShopVerifyPurchaseRes> {
  std::vector<std::string> orderIds;

  static void fields(auto& self, auto&& visit) { visit("orderIds", self.orderIds); }
};

/// The verdict on a carrier billing.
struct CMGCVerifyPurchaseRes : ShopVerifyPurchaseRes {};

}  // namespace tav
