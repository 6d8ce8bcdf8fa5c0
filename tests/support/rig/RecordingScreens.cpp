/*
 * Stands bare named nodes in for the game's scenes and popups, so that a test can read what the
 * flow opened as plain text. The create methods fold their arguments into a name through named(),
 * and scene() and popups() read those names back off the current scene with nameOf(). Scenes and
 * popups are the same type here; what makes a node a popup is that it is a child of the current
 * scene.
 */
#include "tests/support/rig/RecordingScreens.h"

#include "game/data/reward/RewardRecord.h"
#include "game/data/tuning/Notification.h"
#include "services/shop/ShopMan.h"

namespace test {
namespace {

struct NamedScene : engine::Scene {
  explicit NamedScene(std::string name) : name(std::move(name)) {}
  std::string name;
};

Screens::Scene named(const std::string& name) { return engine::make<NamedScene>(name); }
Screens::Scene named(const std::string& kind, int number) { return named(kind + " " + std::to_string(number)); }

// A null node fails the cast as well, so "other" stands both for no node and for one that named()
// did not make.
std::string nameOf(const engine::Node* node) {
  const auto* known = dynamic_cast<const NamedScene*>(node);
  return known ? known->name : "other";
}

}  // namespace

// The cast relies on getInstance() returning the object that was installed just before.
RecordingScreens& RecordingScreens::install() {
  Screens::install(std::make_unique<RecordingScreens>());
  return static_cast<RecordingScreens&>(*getInstance());
}

std::string RecordingScreens::scene() { return nameOf(currentScene()); }

// Needs a current scene, unlike scene(), because the children are read straight off it.
std::vector<std::string> RecordingScreens::popups() {
  std::vector<std::string> names;
  for (const Popup& popup : currentScene()->children()) names.push_back(nameOf(popup.get()));
  return names;
}

void RecordingScreens::closePopups() { currentScene()->removeAllChildren(); }

Screens::Scene RecordingScreens::createMapScene(int world) { return named("map", world); }

Screens::Scene RecordingScreens::createSlotScene() { return named("slot"); }

Screens::Scene RecordingScreens::createDoubleWinScene() { return named("double win"); }

Screens::Popup RecordingScreens::createShopPopup(tav::ShopMan& shop) {
  return named("shop", shop.getPurchasePlatform());
}

Screens::Popup RecordingScreens::createPurchasePlatformPopup() { return named("platforms"); }

Screens::Popup RecordingScreens::createVersionUpdatePopup(bool forced) {
  return named(forced ? "forced update" : "suggested update");
}

Screens::Popup RecordingScreens::createRewardPopup(const RewardRecord& reward) {
  return named("reward", reward.rewardId);
}

Screens::Popup RecordingScreens::createNotificationPopup(NotificationLook look, const NotificationConfig& config) {
  // Indexed by the look's numeric value, so the names must keep the order of the enumerators, and
  // a new look needs an entry here.
  constexpr const char* kLooks[] = {"plain", "discount", "new year", "sleigh"};
  return named(kLooks[static_cast<int>(look)], config.notifyId);
}

Screens::Popup RecordingScreens::createSaveFailurePopup(const std::string& folder, const std::string& reason) {
  return named("cannot save in " + folder + ": " + reason);
}

Screens::Popup RecordingScreens::createSaveUnreadPopup(const std::string& keptAs) {
  return named("cannot read the save, kept as " + keptAs);
}

Screens::Popup RecordingScreens::createPurchaseKeptPopup() { return named("purchase kept"); }

Screens::Popup RecordingScreens::createPurchaseDeliveredPopup(const tav::ShopProduct& product, int64_t coins) {
  return named("delivered " + product.productId + ": " + std::to_string(coins));
}

// An empty text counts as no indicator, since isIndicatorShowing() tests the text alone.
void RecordingScreens::showIndicator(const std::string& text, float timeout) {
  indicator = text;
  indicatorTimeout = timeout;
}

}  // namespace test
