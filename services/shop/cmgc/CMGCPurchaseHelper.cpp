/*
 * Forwards billing requests to the Java bridge and raises each billing result as an event.
 * `doBilling` returns nothing, so a caller learns the outcome by listening.
 */
#include "services/shop/cmgc/CMGCPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/cmgc/CMGCBridge.h"

namespace tav {

CMGCPurchaseHelper* CMGCPurchaseHelper::getInstance() {
  static engine::Immortal<CMGCPurchaseHelper> instance;
  return instance.get();
}

void CMGCPurchaseHelper::init() { tav_android_cmgc_billing_init(); }

void CMGCPurchaseHelper::doBilling(bool useSms, bool isRepeated, const std::string& billingIndex) {
  tav_android_cmgc_billing_doBilling(useSms, isRepeated, billingIndex);
}

bool CMGCPurchaseHelper::isMusicEnabled() { return tav_android_cmgc_billing_isMusicEnabled(); }

void CMGCPurchaseHelper::onBillingResult(int result, const std::string& billingIndex) {
  // Valid until this method returns, so listeners must not hold on to its address.
  CMGCBillingResultEvent event(result, billingIndex);
  dispatchEvent(&event);
}

}  // namespace tav
