#include "services/shop/fortumo/FortumoPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/fortumo/FortumoBridge.h"

namespace tav {

FortumoPurchaseHelper* FortumoPurchaseHelper::getInstance() {
  static engine::Immortal<FortumoPurchaseHelper> instance;
  return instance.get();
}

void FortumoPurchaseHelper::init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging) {
  tav_android_fortumo_init(serviceId, inAppSecret, debugLogging);
}

void FortumoPurchaseHelper::pay(int productType, const std::string& displayName, const std::string& productId,
                                const std::string& price, const std::string& currency, float creditFactor, int iconId) {
  tav_android_fortumo_pay(productType, displayName, productId, price, currency, creditFactor, iconId);
}

void FortumoPurchaseHelper::onFinishPay(int status, const std::string& paymentCode, int64_t messageId,
                                        const std::string& productName, const std::string& price,
                                        const std::string& currency, const std::string& creditAmount,
                                        const std::string& creditName) {
  FortumoOnFinishPayEvent event(status, {paymentCode, messageId, price, currency, creditAmount, creditName},
                                productName);
  dispatchEvent(&event);
}

}  // namespace tav
