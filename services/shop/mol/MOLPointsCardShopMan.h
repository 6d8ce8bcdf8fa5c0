#pragma once

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/mol/MOLShopMan.h"

namespace tav {

/// Sells for MOL points cards. The player may redeem any card, so the coins follow the amount paid.
class MOLPointsCardShopMan final : public PlatformShopMan<PurchasePlatform::kMOLPointsCard, MOLPointsCardShopConfig,
                                                          MOLVerifyPurchaseRes, MOLShopMan> {
 public:
  static MOLPointsCardShopMan* getInstance();

  int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* answer, const ShopProduct* product,
                                         int percent) const override;

 private:
  friend class engine::Immortal<MOLPointsCardShopMan>;
  MOLPointsCardShopMan() = default;

  const Product* tierOf(int64_t amount) const;
};

}  // namespace tav
