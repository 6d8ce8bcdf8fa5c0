#include "services/shop/googleplay/GooglePlayPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/googleplay/GooglePlayBridge.h"

namespace tav {

GooglePlayPurchaseHelper* GooglePlayPurchaseHelper::getInstance() {
  static engine::Immortal<GooglePlayPurchaseHelper> instance;
  return instance.get();
}

void GooglePlayPurchaseHelper::init(bool debugLogging) { tav_android_googleiab_init(debugLogging); }

void GooglePlayPurchaseHelper::queryInventory(const std::vector<std::string>& consumableIds,
                                              const std::vector<std::string>& subscriptionIds) {
  tav_android_googleiab_queryInventory(consumableIds, subscriptionIds);
}

void GooglePlayPurchaseHelper::purchase(const std::string& productId, const std::string& itemType,
                                        const std::string& developerPayload) {
  tav_android_googleiab_purchase(productId, itemType, developerPayload);
}

void GooglePlayPurchaseHelper::consume(const GooglePlayPurchase& purchase) { tav_android_googleiab_consume(purchase); }

void GooglePlayPurchaseHelper::finishInit(int result) {
  GooglePlayFinishInitEvent event(result);
  dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishQueryInventory(int result, const GooglePlayInventory* inventory) {
  GooglePlayFinishQueryInventoryEvent event(result, inventory);
  dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishPurchase(int result, const GooglePlayPurchase* purchase) {
  GooglePlayFinishPurchaseEvent event(result, purchase);
  dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishConsume(int result, const GooglePlayPurchase* purchase) {
  GooglePlayFinishConsumeEvent event(result, purchase);
  dispatchEvent(&event);
}

}  // namespace tav
