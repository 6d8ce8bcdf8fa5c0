#pragma once

#include <string>

#include "services/shop/ShopMan.h"

/// A product together with the first active shop that sells it; good until the next catalogue arrives.
struct Offer {
  static Offer find(const std::string& productId) {
    std::vector<tav::ShopMan*> shops;
    if (!tav::ShopMan::getActiveShopMansWithProduct(productId, shops)) return {};
    return {shops.front(), shops.front()->getProduct(productId)};
  }

  /// Does nothing when nobody sells it.
  void buy() const {
    if (product) shop->buyProduct(product);
  }

  tav::ShopMan* shop = nullptr;
  const tav::ShopProduct* product = nullptr;
};
