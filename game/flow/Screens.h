#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/scene/Scene.h"

namespace tav {
class ShopMan;
struct ShopProduct;
}  // namespace tav

struct NotificationConfig;
struct RewardRecord;

/// All that the flow knows of what the player sees. The screens build; the flow decides when, and puts on stage what
/// they have built.
class Screens {
 public:
  using Scene = engine::Ref<engine::Scene>;
  using Popup = engine::Ref<engine::Node>;

  enum class NotificationLook { kPlain, kDiscount, kNewYear, kSleigh };

  /// The time-out of an indicator that stays until it is stopped or shown anew.
  static constexpr float kNoTimeout = 0;
  /// That of one that only tells of an outcome.
  static constexpr float kBriefly = 1;

  virtual ~Screens() = default;

  /// Comes before the game starts.
  static void install(std::unique_ptr<Screens> screens);
  /// Null until then.
  static Screens* getInstance();

  /// The scene that the next frame shows. A popup on any other would be gone before the player saw it.
  static engine::Scene* currentScene();
  /// Puts a popup above everything else on `parent`, or on the current scene; something that only flies over the
  /// screen, and is no modal layer, goes beneath the popups there.
  static void present(const Popup& popup, engine::Node* parent = nullptr);

  /// `world` is 1, 2 or 3.
  virtual Scene createMapScene(int world) = 0;
  /// The scene of the current machine. It listens from the moment it is built: the event that tells it why it is
  /// shown comes before its first frame.
  virtual Scene createSlotScene() = 0;
  virtual Scene createDoubleWinScene() = 0;

  virtual Popup createShopPopup(tav::ShopMan& shop) = 0;
  virtual Popup createPurchasePlatformPopup() = 0;
  /// It calls LogicMan::onVersionUpdateLeft when it has left.
  virtual Popup createVersionUpdatePopup(bool forced) = 0;
  /// Its buttons call LogicMan::acceptReward and refuseReward, and it calls LogicMan::showReward when it has left.
  /// `reward` is gone once it has been answered.
  virtual Popup createRewardPopup(const RewardRecord& reward) = 0;
  virtual Popup createNotificationPopup(NotificationLook look, const NotificationConfig& config) = 0;
  /// Tells that the player file cannot be written in `folder`, for `reason`. Its button calls
  /// LogicMan::onSaveFailureSeen.
  virtual Popup createSaveFailurePopup(const std::string& folder, const std::string& reason) = 0;
  /// Tells that the save file could not be read, that a new game starts, and where the file is kept: `keptAs`, or
  /// nowhere when that is empty. Its button calls LogicMan::onUnreadSaveSeen.
  virtual Popup createSaveUnreadPopup(const std::string& keptAs) = 0;
  /// Tells that a purchase is paid and kept, and is delivered as soon as the server confirms it. Like the next, it
  /// calls LogicMan::onPurchaseNoticeLeft when it has left.
  virtual Popup createPurchaseKeptPopup() = 0;
  /// Tells of a purchase delivered while the player was not waiting for it: the product, and for a pack of coins the
  /// coins that it brought, in hundredths.
  virtual Popup createPurchaseDeliveredPopup(const tav::ShopProduct& product, int64_t coins) = 0;

  /// Shows the busy indicator, or keeps the one that is showing, with this white text and time-out in seconds.
  virtual void showIndicator(const std::string& text, float timeout) = 0;
  virtual void stopIndicator() = 0;
  virtual bool isIndicatorShowing() const = 0;
};
