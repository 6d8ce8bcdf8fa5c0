#pragma once

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/fortumo/FortumoPurchaseHelper.h"

namespace tav {

/// Sells through Fortumo, which applies the discount itself: the coins granted are the credits that the server
/// confirms.
class FortumoShopMan final
    : public PlatformShopMan<PurchasePlatform::kFortumo, FortumoShopConfig, FortumoVerifyPurchaseRes> {
 public:
  static FortumoShopMan* getInstance();

  void init() override;
  int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* answer, const ShopProduct* product,
                                         int percent) const override;

 private:
  friend class engine::Immortal<FortumoShopMan>;
  FortumoShopMan() = default;

  void onCatalogueInstalled(const FortumoShopConfig& catalogue) override;
  void doBuyProduct(const ShopProduct* product) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void onFinishBuyProduct(const FortumoOnFinishPayEvent& event);
};

}  // namespace tav
