#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/stream/Record.h"

namespace tav {

/// A purchase as the store reports it.
struct GooglePlayPurchase : KeyedRecord<GooglePlayPurchase> {
  static constexpr int kPurchased = 0;

  std::string itemType;
  std::string orderId;
  std::string packageName;
  std::string sku;
  int64_t purchaseTime = 0;
  int purchaseState = kPurchased;
  std::string developerPayload;
  std::string token;
  std::string originalJson;
  std::string signature;

  static void fields(auto& self, auto&& visit) {
    visit("itemType", self.itemType);
    visit("orderId", self.orderId);
    visit("packageName", self.packageName);
    visit("sku", self.sku);
    visit("purchaseTime", self.purchaseTime);
    visit("purchaseState", self.purchaseState);
    visit("developerPayload", self.developerPayload);
    visit("token", self.token);
    visit("originalJson", self.originalJson);
    visit("signature", self.signature);
  }
};

/// A product as the store lists it, priced in the player's currency.
struct GooglePlaySkuDetail {
  std::string itemType;
  std::string sku;
  std::string price;
  std::string priceMicros;
  std::string currency;
  std::string title;
  std::string description;

  static void fields(auto& self, auto&& visit) {
    visit("itemType", self.itemType);
    visit("sku", self.sku);
    visit("price", self.price);
    visit("priceMicros", self.priceMicros);
    visit("currency", self.currency);
    visit("title", self.title);
    visit("description", self.description);
  }
};

/// The store's listing of the products asked for, and the purchases that are not consumed yet, both by sku.
struct GooglePlayInventory {
  std::map<std::string, GooglePlaySkuDetail> skuDetails;
  std::map<std::string, GooglePlayPurchase> purchases;
};

}  // namespace tav
