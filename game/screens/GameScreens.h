#pragma once

#include "game/flow/Screens.h"

/// The game's real scenes and popups, as the flow asks for them. The double-win game lies a floor higher.
class GameScreens : public Screens {
 public:
  Scene createMapScene(int world) override;
  Scene createSlotScene() override;

  Popup createShopPopup(tav::ShopMan& shop) override;
  Popup createPurchasePlatformPopup() override;
  Popup createVersionUpdatePopup(bool forced) override;
  Popup createRewardPopup(const RewardRecord& reward) override;
  Popup createNotificationPopup(NotificationLook look, const NotificationConfig& config) override;
  Popup createSaveFailurePopup(const std::string& folder, const std::string& reason) override;
  Popup createSaveUnreadPopup(const std::string& keptAs) override;
  Popup createPurchaseKeptPopup() override;
  Popup createPurchaseDeliveredPopup(const tav::ShopProduct& product, int64_t coins) override;

  void showIndicator(const std::string& text, float timeout) override;
  void stopIndicator() override;
  bool isIndicatorShowing() const override;
};
