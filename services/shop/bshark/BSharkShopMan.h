#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/bshark/BSharkPurchaseHelper.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {

/// Sells through BShark. One product may take several SMS payments, which the server verifies together.
class BSharkShopMan final
    : public PlatformShopMan<PurchasePlatform::kBShark, BSharkShopConfig, BSharkVerifyPurchaseRes> {
 public:
  static BSharkShopMan* getInstance();

  void init() override;

 private:
  friend class engine::Immortal<BSharkShopMan>;
  BSharkShopMan() = default;

  void onCatalogueInstalled(const BSharkShopConfig& catalogue) override;
  void doBuyProduct(const ShopProduct* product) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void onFinishBuyProduct(const BSharkOnFinishPayEvent& event);
  void payOnce();

  std::string _requestPrice;
  int _requestTimes = 0;
  /// Payments without a result yet. A result beyond these would charge the player again, or deliver twice.
  int _openPayments = 0;
  /// The SMS payments collected for `_buyingProduct`.
  std::vector<std::string> _orderIds;
  /// The request that is sent again while the ledger awaits it; the player may be paying for the next product
  /// meanwhile.
  std::optional<BSharkVerifyPurchaseReq> _unconfirmed;
  int64_t _firstVerifyTime = 0;
};

}  // namespace tav
