#include "services/shop/fortumo/FortumoShopMan.h"

#include <cstdlib>
#include <limits>

#include "platform/engine/base/Log.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {
namespace {

constexpr int64_t kHundredthsPerCoin = 100;
constexpr int64_t kMaxCoins = std::numeric_limits<int64_t>::max() / kHundredthsPerCoin;

}  // namespace

FortumoShopMan* FortumoShopMan::getInstance() {
  static engine::Immortal<FortumoShopMan> instance;
  return instance.get();
}

void FortumoShopMan::init() {
  listen(FortumoPurchaseHelper::getInstance(), kEventTypeFortumoOnFinishPay, &FortumoShopMan::onFinishBuyProduct);
}

void FortumoShopMan::onCatalogueInstalled(const FortumoShopConfig& catalogue) {
  if (catalogue.serviceId.empty() || catalogue.inAppSecret.empty()) return;
  FortumoPurchaseHelper::getInstance()->init(catalogue.serviceId, catalogue.inAppSecret, /*debugLogging=*/false);
}

void FortumoShopMan::doBuyProduct(const ShopProduct* product) {
  const std::string& displayName = static_cast<const Product*>(product)->displayNameOnReceipt;
  const float creditFactor = static_cast<float>(_discountPercent) / kNoDiscount;
  FortumoPurchaseHelper::getInstance()->pay(/*productType=*/0, displayName, product->productId, product->price,
                                            product->currency, creditFactor, /*iconId=*/0);
}

void FortumoShopMan::onFinishBuyProduct(const FortumoOnFinishPayEvent& event) {
  const bool paid = event.status == FortumoOnFinishPayEvent::kPaid;
  const std::string receipt = std::to_string(event.payment.messageId);
  if (paid && _buyingProduct && _ledger.isDelivered({getPurchasePlatform(), _buyingProduct->productId, receipt})) {
    // Fortumo may tell of a payment again. Its coins came with the first verdict, and a second one would only fail.
    engine::log("FortumoShopMan::onFinishBuyProduct payment ", receipt, " was delivered before");
    return;
  }
  FortumoVerifyPurchaseReq request;
  static_cast<FortumoPayment&>(request) = event.payment;
  finishPayment(paid, request, receipt);
}

void FortumoShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  const std::string messageId = std::to_string(static_cast<const FortumoVerifyPurchaseRes*>(answer)->messageId);
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, messageId);
  } else {
    forgetOrder(*answer, messageId);
  }
}

int64_t FortumoShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* answer,
                                                       const ShopProduct* /*product*/, int /*percent*/) const {
  const auto* payment = dynamic_cast<const FortumoVerifyPurchaseRes*>(answer);
  const int64_t coins = payment ? std::strtoll(payment->creditAmount.c_str(), nullptr, 10) : 0;
  return coins > 0 && coins <= kMaxCoins ? coins * kHundredthsPerCoin : 0;
}

}  // namespace tav
