#pragma once

#include <string>

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"

namespace tav {

/// Sells through MyCard. The app names each payment itself, and only the server can tell whether it was paid.
class MyCardShopMan final
    : public PlatformShopMan<PurchasePlatform::kMyCard, MyCardShopConfig, MyCardVerifyPurchaseRes> {
 public:
  static MyCardShopMan* getInstance();

  void init() override;

 private:
  friend class engine::Immortal<MyCardShopMan>;
  MyCardShopMan() = default;

  void onCatalogueInstalled(const MyCardShopConfig& catalogue) override;
  void doBuyProduct(const ShopProduct* product) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void onFinishBuyProduct(const WEvent& event);

  std::string _cpTxId;
};

}  // namespace tav
