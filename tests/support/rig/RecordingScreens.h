#pragma once

#include <string>
#include <vector>

#include "game/flow/Screens.h"

namespace test {

/// Screens that are nothing but named nodes, for tests of the flow alone: "map 2", "slot", "reward 7".
class RecordingScreens final : public Screens {
 public:
  /// Takes the place of the game's own screens.
  static RecordingScreens& install();

  /// The name of the current scene, and those of the popups on it, oldest first.
  static std::string scene();
  static std::vector<std::string> popups();
  static void closePopups();

  Scene createMapScene(int world) override;
  Scene createSlotScene() override;
  Scene createDoubleWinScene() override;
  Popup createShopPopup(tav::ShopMan& shop) override;
  Popup createPurchasePlatformPopup() override;
  Popup createVersionUpdatePopup(bool forced) override;
  Popup createRewardPopup(const RewardRecord& reward) override;
  Popup createNotificationPopup(NotificationLook look, const NotificationConfig& config) override;
  /// "cannot save in FOLDER: REASON"
  Popup createSaveFailurePopup(const std::string& folder, const std::string& reason) override;
  /// "cannot read the save, kept as PATH"
  Popup createSaveUnreadPopup(const std::string& keptAs) override;
  Popup createPurchaseKeptPopup() override;
  /// "delivered PRODUCT: COINS"
  Popup createPurchaseDeliveredPopup(const tav::ShopProduct& product, int64_t coins) override;
  void showIndicator(const std::string& text, float timeout) override;
  void stopIndicator() override { indicator.clear(); }
  bool isIndicatorShowing() const override { return !indicator.empty(); }

  /// The indicator's text; a time-out is only noted.
  std::string indicator;
  float indicatorTimeout = kNoTimeout;
};

}  // namespace test
