/*
 * Ties the MOL payment flow to the wallet's platform id, catalogue and verdict type through
 * template arguments, and adds only access to the one instance.
 */
#pragma once

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/mol/MOLShopMan.h"

namespace tav {

/// Sells for the points in a MOL wallet.
class MOLPointsWalletShopMan final
    : public PlatformShopMan<PurchasePlatform::kMOLPointsWallet, MOLPointsWalletShopConfig, MOLVerifyPurchaseRes,
                             MOLShopMan> {
 public:
  static MOLPointsWalletShopMan* getInstance();

 private:
  // Lets Immortal call the private constructor.
  friend class engine::Immortal<MOLPointsWalletShopMan>;
  MOLPointsWalletShopMan() = default;
};

}  // namespace tav
