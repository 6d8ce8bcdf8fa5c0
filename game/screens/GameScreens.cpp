#include "game/screens/GameScreens.h"

#include "game/screens/common/IndicatorHelper.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/slot/SlotScene.h"

Screens::Scene GameScreens::createMapScene(int world) { return MapScene::scene(world); }

Screens::Scene GameScreens::createSlotScene() { return SlotScene::scene(); }

Screens::Popup GameScreens::createShopPopup(tav::ShopMan&) { return nullptr; }

Screens::Popup GameScreens::createPurchasePlatformPopup() { return nullptr; }

Screens::Popup GameScreens::createVersionUpdatePopup(bool) { return nullptr; }

Screens::Popup GameScreens::createRewardPopup(const RewardRecord&) { return nullptr; }

Screens::Popup GameScreens::createNotificationPopup(NotificationLook, const NotificationConfig&) { return nullptr; }

void GameScreens::showIndicator(const std::string& text, float timeout) {
  IndicatorHelper::start();
  IndicatorHelper::setLabel(text, engine::color::kWhite);
  IndicatorHelper::setTimeout(timeout);
}

void GameScreens::stopIndicator() { IndicatorHelper::stop(); }

bool GameScreens::isIndicatorShowing() const { return IndicatorHelper::isShowing(); }
