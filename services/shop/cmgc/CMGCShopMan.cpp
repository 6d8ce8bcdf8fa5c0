/*
 * Runs one carrier billing for each purchase and then asks the server to verify it. As there is no
 * receipt, a count of open billings decides whether a result belongs to a purchase.
 */
#include "services/shop/cmgc/CMGCShopMan.h"

#include "services/shop/records/ShopRequests.h"

namespace tav {

CMGCShopMan* CMGCShopMan::getInstance() {
  static engine::Immortal<CMGCShopMan> instance;
  return instance.get();
}

void CMGCShopMan::init() {
  auto* helper = CMGCPurchaseHelper::getInstance();
  helper->init();
  listen(helper, kEventTypeCMGCBillingResult, &CMGCShopMan::onBillingResult);
}

void CMGCShopMan::doBuyProduct(const ShopProduct* product) {
  const auto& billing = *static_cast<const Product*>(product);
  // Raised before the billing starts, or a result arriving during the call would be taken for a
  // surplus one.
  ++_openBillings;
  CMGCPurchaseHelper::getInstance()->doBilling(billing.useSms != 0, billing.isRepeated != 0, billing.billingIndex);
}

void CMGCShopMan::onBillingResult(const CMGCBillingResultEvent& event) {
  if (_openBillings == 0) {
    onPostBuyProductFailed("");
    return;
  }
  --_openBillings;
  CMGCVerifyPurchaseReq request;
  finishPayment(event.result == CMGCBillingResultEvent::kBilled, request, /*receipt=*/"");
}

void CMGCShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  // Both branches name the order by the same empty receipt that was passed on at payment.
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, /*receipt=*/"");
  } else {
    forgetOrder(*answer, /*receipt=*/"");
  }
}

}  // namespace tav
