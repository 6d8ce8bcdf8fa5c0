#pragma once

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/cmgc/CMGCPurchaseHelper.h"

namespace tav {

/// Sells through carrier billing, which yields no receipt.
class CMGCShopMan final : public PlatformShopMan<PurchasePlatform::kCMGC, CMGCShopConfig, CMGCVerifyPurchaseRes> {
 public:
  static CMGCShopMan* getInstance();

  void init() override;

 private:
  friend class engine::Immortal<CMGCShopMan>;
  CMGCShopMan() = default;

  void doBuyProduct(const ShopProduct* product) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void onBillingResult(const CMGCBillingResultEvent& event);

  /// Billings without a result yet. With no receipt to go by, the server cannot tell a repeated result from a new one.
  int _openBillings = 0;
};

}  // namespace tav
