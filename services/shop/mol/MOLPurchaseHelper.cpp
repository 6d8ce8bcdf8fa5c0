/*
 * Passes payment page requests on to the Java bridge and turns the page's end into an event that
 * carries the payment id, by which listeners can tell whose page has closed.
 */
#include "services/shop/mol/MOLPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/mol/MOLBridge.h"

namespace tav {

MOLPurchaseHelper* MOLPurchaseHelper::getInstance() {
  static engine::Immortal<MOLPurchaseHelper> instance;
  return instance.get();
}

void MOLPurchaseHelper::openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId) {
  tav_android_molpay_openWebView(width, height, paymentUrl, returnUrl, paymentId);
}

void MOLPurchaseHelper::onFinishPay(bool failed, const std::string& paymentId) {
  MOLOnFinishPayEvent event(failed, paymentId);
  dispatchEvent(&event);
}

}  // namespace tav
