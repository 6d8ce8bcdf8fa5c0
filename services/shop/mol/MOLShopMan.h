#pragma once

#include <optional>
#include <string>

#include "services/shop/ShopMan.h"
#include "services/shop/mol/MOLPurchaseHelper.h"

namespace tav {

/// What the two MOL shops share: the server opens the payment, and the player pays on the web page that it names.
class MOLShopMan : public ShopMan {
 public:
  void init() override;

 private:
  void doBuyProduct(const ShopProduct* product) override;
  bool understandsBegin(const ShopBeginPurchaseRes& answer) const override;
  void onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes* answer) override;
  void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) override;
  void onFinishBuyProduct(const MOLOnFinishPayEvent& event);

  /// Both shops hear every page close, and each knows its own by this id.
  std::optional<std::string> _paymentId;
};

}  // namespace tav
