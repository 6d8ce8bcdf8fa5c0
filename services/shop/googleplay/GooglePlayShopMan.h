#pragma once

#include <map>
#include <string>

#include "core/app/PlatformIds.h"
#include "platform/engine/base/Immortal.h"
#include "services/shop/PlatformShopMan.h"
#include "services/shop/googleplay/GooglePlayPurchaseHelper.h"
#include "services/shop/googleplay/ReceiptFile.h"

namespace tav {

/// Sells through Google Play. A purchase is written to disk, consumed at the store, verified by the server and
/// delivered; its receipt is sent again at each handshake until the server has refused it or the delivery is saved.
class GooglePlayShopMan final
    : public PlatformShopMan<PurchasePlatform::kGooglePlay, GooglePlayShopConfig, GooglePlayVerifyPurchaseRes> {
 public:
  static GooglePlayShopMan* getInstance();

  void init() override;

 private:
  friend class engine::Immortal<GooglePlayShopMan>;
  GooglePlayShopMan() = default;

  void onCatalogueInstalled(const GooglePlayShopConfig& catalogue) override;
  void doBuyProduct(const ShopProduct* product) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void doCheckUnfinishedPurchases() override;
  void onDeliverySaved(const std::string& order) override;
  bool keepsProof(const std::string& order) const override { return _receipts.purchases().contains(order); }

  void onFinishInit(const GooglePlayFinishInitEvent& event);
  void onFinishQueryInventory(const GooglePlayFinishQueryInventoryEvent& event);
  void onFinishPurchase(const GooglePlayFinishPurchaseEvent& event);
  void onFinishConsume(const GooglePlayFinishConsumeEvent& event);

  void queryInventory();
  void consumePurchases();
  void forgetReceipt(const PurchaseLedger::Order& order);

  int _setupResult = GooglePlayEvent::kBillingUnavailable;
  /// Bought and not yet consumed, by sku.
  std::map<std::string, GooglePlayPurchase> _pendingPurchases;
  ReceiptFile _receipts;
};

}  // namespace tav
