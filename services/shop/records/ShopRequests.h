#pragma once

#include <string>
#include <vector>

#include "core/stream/Record.h"
#include "services/shop/records/FortumoPayment.h"

namespace tav {

/// What a shop manager asks of the game server.
struct ShopServerReq : JsonRecord<ShopServerReq> {
  std::string countryCode;
  std::string productId;

  static void fields(auto& self, auto&& visit) {
    visit("countryCode", self.countryCode);
    visit("productId", self.productId);
  }
};

/// Asks the server to open a payment.
struct ShopBeginPurchaseReq : ShopServerReq {};

/// Asks the server to confirm a payment.
struct ShopVerifyPurchaseReq : ShopServerReq {};

/// Opens a payment by MOL wallet or card.
struct MOLBeginPurchaseReq : JsonRecord<MOLBeginPurchaseReq, ShopBeginPurchaseReq> {
  int purchasePlatform = 0;

  static void fields(auto& self, auto&& visit) { visit("purchasePlatform", self.purchasePlatform); }
};

/// The proof of an App Store payment.
struct AppStoreVerifyPurchaseReq : JsonRecord<AppStoreVerifyPurchaseReq, ShopVerifyPurchaseReq> {
  std::string receipt;
  std::string transactionId;

  static void fields(auto& self, auto&& visit) {
    visit("receipt", self.receipt);
    visit("transactionId", self.transactionId);
  }
};

/// The proof of a Google Play payment.
struct GooglePlayVerifyPurchaseReq : JsonRecord<GooglePlayVerifyPurchaseReq, ShopVerifyPurchaseReq> {
  std::string packageName;
  /// The purchase's JSON text exactly as the store signed it.
  std::string purchaseData;
  std::string signature;
  std::string orderId;

  static void fields(auto& self, auto&& visit) {
    visit("packageName", self.packageName);
    visit("purchaseData", self.purchaseData);
    visit("signature", self.signature);
    visit("orderId", self.orderId);
  }
};

/// Names a finished MOL payment.
struct MOLVerifyPurchaseReq : JsonRecord<MOLVerifyPurchaseReq, ShopVerifyPurchaseReq> {
  int purchasePlatform = 0;
  std::string paymentId;

  static void fields(auto& self, auto&& visit) {
    visit("purchasePlatform", self.purchasePlatform);
    visit("paymentId", self.paymentId);
  }
};

/// Names a MyCard payment by the transaction id that the app gave it.
struct MyCardVerifyPurchaseReq : JsonRecord<MyCardVerifyPurchaseReq, ShopVerifyPurchaseReq> {
  std::string cpTxId;

  static void fields(auto& self, auto&& visit) { visit("cpTxId", self.cpTxId); }
};

/// The proof of a Fortumo payment.
struct FortumoVerifyPurchaseReq : JsonRecord<FortumoVerifyPurchaseReq, ShopVerifyPurchaseReq>, FortumoPayment {
  static void fields(auto& self, auto&& visit) { paymentFields(self, visit); }
};

/// Names every SMS payment of one BShark purchase.
struct BSharkVerifyPurchaseReq : JsonRecord<BSharkVerifyPurchaseReq, ShopVerifyPurchaseReq> {
  std::vector<std::string> orderIds;

  static void fields(auto& self, auto&& visit) { visit("orderIds", self.orderIds); }
};

/// Reports a carrier billing, which yields no proof.
struct CMGCVerifyPurchaseReq : ShopVerifyPurchaseReq {};

}  // namespace tav
