#include "game/screens/GameScreens.h"

#include "game/screens/common/IndicatorHelper.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/popups/NotificationPopups.h"
#include "game/screens/popups/PurchaseNoticePopup.h"
#include "game/screens/popups/PurchasePlatformPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/popups/SantasNode.h"
#include "game/screens/popups/SaveFailurePopup.h"
#include "game/screens/popups/ShopPopup.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "game/screens/slot/SlotScene.h"

Screens::Scene GameScreens::createMapScene(int world) {
  switch (world) {
    case 3: return Map3Scene::scene();
    case 2: return Map2Scene::scene();
    default: return Map1Scene::scene();
  }
}

Screens::Scene GameScreens::createSlotScene() { return SlotScene::scene(); }

Screens::Popup GameScreens::createShopPopup(tav::ShopMan& shop) { return ShopPopup::create(kPopupDim, shop); }

Screens::Popup GameScreens::createPurchasePlatformPopup() { return PurchasePlatformPopup::create(kPopupDim); }

Screens::Popup GameScreens::createVersionUpdatePopup(bool forced) {
  return VersionUpdatePopup::create(kPopupDim, forced);
}

Screens::Popup GameScreens::createRewardPopup(const RewardRecord& reward) {
  auto popup = RewardPopup::create(kPopupDim);
  popup->setRewardRecord(reward);
  return popup;
}

Screens::Popup GameScreens::createNotificationPopup(NotificationLook look, const NotificationConfig& config) {
  switch (look) {
    case NotificationLook::kSleigh: return SantasNode::create();
    case NotificationLook::kDiscount: return DiscountNotifPopup::create(kPopupDim, config);
    case NotificationLook::kNewYear: return NewYearNotifyPopup::create(kPopupDim, config);
    default: return NotificationPopup::create(kPopupDim, config);
  }
}

Screens::Popup GameScreens::createSaveFailurePopup(const std::string& folder, const std::string& reason) {
  return SaveFailurePopup::create(kPopupDim, SaveFailurePopup::cannotSave(folder, reason));
}

Screens::Popup GameScreens::createSaveUnreadPopup(const std::string& keptAs) {
  return SaveFailurePopup::create(kPopupDim, SaveFailurePopup::cannotRead(keptAs));
}

Screens::Popup GameScreens::createPurchaseKeptPopup() { return PurchaseNoticePopup::create(kPopupDim); }

Screens::Popup GameScreens::createPurchaseDeliveredPopup(const tav::ShopProduct& product, int64_t coins) {
  return PurchaseNoticePopup::create(kPopupDim, PurchaseNoticePopup::Goods{product, coins});
}

void GameScreens::showIndicator(const std::string& text, float timeout) {
  IndicatorHelper::start();
  IndicatorHelper::setLabel(text, engine::color::kWhite);
  IndicatorHelper::setTimeout(timeout);
}

void GameScreens::stopIndicator() { IndicatorHelper::stop(); }

bool GameScreens::isIndicatorShowing() const { return IndicatorHelper::isShowing(); }
