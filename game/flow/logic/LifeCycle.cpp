/*
 * Carries the game from launch to exit. startGame sets up configuration, network, sound and the
 * saved player in that order, then begins the handshake and puts the map on stage. After that the
 * application's moves to the background and back drive the rest. The player is saved by a hook at
 * the end of the frame, by a timer, on entering the background and before quitting.
 */
#include <algorithm>
#include <cstdlib>

#include "config/Settings.h"
#include "core/android/AndroidUtils.h"
#include "core/app/PlatformIds.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/flow/AudioSwitch.h"
#include "game/flow/InitMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "game/flow/messages/MsgMan.h"
#include "platform/engine/base/Log.h"
#include "platform/ndk/AppContext.h"
#include "services/ads/AdLogicMan.h"
#include "services/device/LocalNotification.h"
#include "services/device/RateHelper.h"
#include "services/shop/ShopMan.h"

using namespace neighbours;

namespace {

constexpr float kSaveSeconds = 30;

/// Passes on what the player state has to tell analytics and the leaderboard.
class PlayerReporter final : public PlayerObserver {
  void onOutOfCoins() override { Track::nocoin(); }
  void onCoinsConsumed(uint32_t amount) override { Track::consumeCoins(amount); }
  void onCoinsOutput(uint32_t amount) override { Track::outputCoins(amount); }
  void onSubmitCoinsDue(int64_t coins) override { LogicMan::getInstance()->submitCoin(coins); }
  void onSlotLeft(int slotId) override { Track::playSlot(slotId); }
};

// An address given with the app context takes precedence over the one in the settings.
std::string gateUrl() {
  const std::string& given = ndk::appContext().gateAddress;
  return (given.empty() ? settings::kGateAddress : given) + "/gateserver/api.php";
}

/// A write that was killed leaves its temporary file, which only the next write of the same file would take over.
void removeStaleTemporaries() {
  using tav::AndroidUtils;
  const std::string folders[] = {
      AndroidUtils::getInternalDocumentDirectory(), AndroidUtils::getInternalCacheDirectory(),
      AndroidUtils::getExternalDocumentDirectory(), AndroidUtils::getExternalCacheDirectory(),
      AndroidUtils::getExternalPublicDirectory(),
  };
  for (const std::string& folder : folders) tav::CommonUtils::removeStaleTemporaries(folder);
}

// Counts the open maps from the first up to the first closed one. At level 12, unlock levels of 0,
// 10 and 30 give 2. A negative level closes its map and every map after it, whatever the player's
// level.
int countOpenMaps() {
  const std::vector<int>& levels = tables().mapUnlockLevels;
  const auto closed = std::ranges::find_if(levels, [](int level) { return level < 0 || level > game().level; });
  return static_cast<int>(closed - levels.begin());
}

}  // namespace

LogicMan* LogicMan::getInstance() {
  static engine::Immortal<LogicMan> instance;
  return instance.get();
}

void LogicMan::startGame() {
  // Comes before the rest of the start, so that no temporary file of this run can be among those
  // removed.
  removeStaleTemporaries();
  if (!InitMan::getInstance()->initGame()) {
    engine::log("error:LogicMan::startGame the app package has no usable channel.cfg");
    engine::Director::getInstance()->end(EXIT_FAILURE);
    return;
  }
  MsgMan::getInstance()->init(gateUrl());
  // The built-in tuning has to be there from the start, because the server's arrives only with the
  // handshake and may not come at all.
  initDefaultConfigs();
  if (tav::ShopMan::getSupportedShopMan(tav::PurchasePlatform::kGooglePlay)) initGooglePlayShopConfigs();
  AudioSwitch::music().apply();
  AudioSwitch::sound().apply();

  // Static because the player state is handed a bare pointer, which must outlive this method.
  static engine::Immortal<PlayerReporter> reporter;
  game().setObserver(reporter.get());
  loadData();
  // Set only after loadData, so that what the hook saves is the loaded player and not an empty
  // one.
  engine::Director::getInstance()->setFrameEnd([this] { saveChanges(); });
  calculateUnlockedSlots();
  game().onBecomeActive();
  Track::signIn(tav::AccountType::kAndroid, tav::ClientUtils::getUDID());
  startHandshake();

  // Needs the level from loadData, and has to precede createMapScene, which reads mapIndex. The
  // player thus starts on the furthest open map; an index outside 1 to 3 falls back to map 1
  // there.
  game().mapIndex = countOpenMaps();
  replaceScene(createMapScene());
  scheduler().schedule(this, "periodSaveData", kSaveSeconds, [this] { periodSaveData(); });
  tav::AdLogicMan::getInstance()->onLaunch();
}

void LogicMan::applicationDidBecomeActive() {
  Track::applicationDidBecomeActive();
  tav::LocalNotification::onAppDidBecomeActive();
}

void LogicMan::applicationEnterBackground() {
  // Saved before anything else, since Android may end a process in the background without further
  // notice.
  saveData();
  scheduleLocalNotifcation();
  submitCoin(game().coins);
}

void LogicMan::applicationEnterForeground() {
  game().onBecomeActive();
  NotificationMan::getInstance()->notifyOnActive(nullptr);
  // Events that were held back wait on while a round is under way, so that they do not break into
  // it.
  if (!_roundUnderWay) checkDelayedEvent();
  tav::RateHelper::getInstance()->checkPrompt();
  tav::AdLogicMan::getInstance()->onAppEnterForeground();
}

void LogicMan::saveAndQuit() {
  saveData();
  engine::Director::getInstance()->end(EXIT_SUCCESS);
}
