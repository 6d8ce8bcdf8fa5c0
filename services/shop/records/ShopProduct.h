#pragma once

#include <cstdint>
#include <string>

#include "core/stream/Record.h"

namespace tav {

/// One thing that a shop sells: a pack of coins or a package of items.
struct ShopProduct : JsonRecord<ShopProduct> {
  static constexpr int kCoins = 0;
  static constexpr int kItemPackage = 1;

  int type = kCoins;
  std::string productId;
  int itemId = 0;
  /// Hundredths of a coin, or the number of items in a package.
  uint32_t quantity = 0;
  /// The quantity before the bonus of `discount` percent.
  uint32_t originQuantity = 0;
  uint32_t discount = 0;
  /// As the player sees it, currency sign included.
  std::string price;
  std::string currency;
  // The two flags travel as numbers, so they are no bools.
  uint8_t bestValue = 0;
  uint8_t showInShop = 0;

  static void fields(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("productId", self.productId);
    visit("itemId", self.itemId);
    visit("quantity", self.quantity);
    visit("originQuantity", self.originQuantity);
    visit("discount", self.discount);
    visit("price", self.price);
    visit("currency", self.currency);
    visit("bestValue", self.bestValue);
    visit("showInShop", self.showInShop);
  }
};

}  // namespace tav
