/*
 * Supplies the parts of a shop manager that depend only on its platform's types. setShopConfig
 * copies a matching catalogue, gives the base class pointers into that copy, and then lets the
 * subclass react through onCatalogueInstalled.
 */
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/base/Log.h"
#include "services/shop/ShopMan.h"
#include "services/shop/records/ShopAnswers.h"
#include "services/shop/records/ShopConfigs.h"

namespace tav {

/// Ties a manager to its platform's id and record classes: it owns the typed catalogue, and turns away the records of
/// other platforms.
template <int PlatformId, class Config, class VerifyAnswer, class Base = ShopMan>
class PlatformShopMan : public Base {
 public:
  using Product = typename Config::Product;

  int getPurchasePlatform() const final { return PlatformId; }

  void setShopConfig(const ShopConfig* config) final {
    const auto* catalogue = dynamic_cast<const Config*>(config);
    if (!catalogue) {
      engine::log("error:ShopMan::setShopConfig the catalogue is not of platform ", PlatformId);
      return;
    }
    // An empty catalogue leaves the previous one in place; listProducts also needs at least one
    // product, as it reads the first.
    if (catalogue->products.empty()) return;

    // Other catalogues need not have these members, and the discarded branch is not compiled for
    // them.
    if constexpr (std::is_base_of_v<ThirdPartyCatalogue<Product>, Config>) {
      this->_icon = catalogue->icon;
      this->_activeLevel = catalogue->activeLevel;
    }
    // This ends the life of the products that the base class still points to, so listProducts must
    // follow before anything reads them.
    _platformProducts = catalogue->products;
    std::vector<const ShopProduct*> products;
    for (const Product& product : _platformProducts) products.push_back(&product);
    this->listProducts(std::move(products));
    onCatalogueInstalled(*catalogue);
  }

 protected:
  virtual void onCatalogueInstalled(const Config& /*catalogue*/) {}

  bool understandsVerify(const ShopVerifyPurchaseRes& answer) const final {
    return dynamic_cast<const VerifyAnswer*>(&answer) != nullptr;
  }

  std::vector<Product> _platformProducts;
};

}  // namespace tav
