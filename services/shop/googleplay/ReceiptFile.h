#pragma once

#include <map>
#include <string>

#include "services/shop/googleplay/GooglePlayPurchase.h"

namespace tav {

/// The purchases that are paid for but not settled, on disk. Once a purchase is consumed the store forgets it, and
/// this file is the only proof left that the player paid.
class ReceiptFile {
 public:
  using Purchases = std::map<std::string, GooglePlayPurchase>;

  /// What tells one purchase from every other: its order id, or a substitute where the store gave none.
  static std::string orderOf(const GooglePlayPurchase& purchase);

  /// Reads what earlier runs left at `path`.
  void open(std::string path);

  /// True once the purchase is on disk.
  bool keep(const GooglePlayPurchase& purchase);
  void forget(const std::string& order);

  /// By order.
  const Purchases& purchases() const { return _contents.purchases; }

 private:
  struct Contents : KeyedRecord<Contents> {
    Purchases purchases;

    static void fields(auto& self, auto&& visit) { visit("purchases", self.purchases); }
  };

  bool load();
  bool save() const;

  std::string _path;
  Contents _contents;
};

}  // namespace tav
