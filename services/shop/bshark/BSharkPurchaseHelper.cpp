/*
 * Passes payment requests to the Java bridge and turns each result that comes back into an event.
 * The helper does not record which payment is open, so matching a result to a purchase is up to
 * the listener.
 */
#include "services/shop/bshark/BSharkPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/bshark/BSharkBridge.h"

namespace tav {

BSharkPurchaseHelper* BSharkPurchaseHelper::getInstance() {
  static engine::Immortal<BSharkPurchaseHelper> instance;
  return instance.get();
}

void BSharkPurchaseHelper::init(const std::string& appId, const std::string& appKey) {
  tav_android_bspay_init(appId, appKey);
}

void BSharkPurchaseHelper::getPayInfo() { tav_android_bspay_getPayInfo(); }

void BSharkPurchaseHelper::pay(const std::string& requestPrice) { tav_android_bspay_pay(requestPrice); }

void BSharkPurchaseHelper::onFinishPay(const std::string& resultCode, const std::string& orderId,
                                       const std::string& message) {
  // The event lives on the stack until this method returns, so a listener has to copy what it
  // wants to keep.
  BSharkOnFinishPayEvent event(resultCode, orderId, message);
  dispatchEvent(&event);
}

void BSharkPurchaseHelper::onGetPayInfo(const BSPayInfo& payInfo) {
  BSharkOnGetPayInfoEvent event(payInfo);
  dispatchEvent(&event);
}

}  // namespace tav
