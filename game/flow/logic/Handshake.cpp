/*
 * Brings the game into contact with its server in two steps. The server list yields the address of
 * the logic server, and the server info then yields the time and the tuning that replace the
 * defaults. Each question is repeated by a timer until its answer arrives through MsgMan. The
 * first server info also starts everything that depends on it: notifications or the offer of an
 * update, the one-second tick, rewards and ads.
 */
#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "core/util/ClientUtils.h"
#include "game/data/GameConfig.h"
#include "game/flow/AppId.h"
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"
#include "game/flow/Purchases.h"
#include "game/flow/logic/Neighbours.h"
#include "game/flow/messages/MsgMan.h"
#include "game/flow/messages/ServerRecords.h"
#include "services/ads/AdLogicMan.h"
#include "services/device/RateHelper.h"

using namespace neighbours;

namespace {

constexpr char kServerListTimer[] = "periodGetServerList";
constexpr char kServerInfoTimer[] = "periodGetServerConfig";

constexpr float kRetrySeconds = 5;
constexpr float kTickSeconds = 1;
constexpr float kSceneWaitSeconds = 0.5F;

// Any other platform adds nothing to the address.
const char* storeSuffix(int releasePlatform) {
  if (releasePlatform == tav::ReleasePlatform::kGooglePlay) return "_googleplay";
  if (releasePlatform == tav::ReleasePlatform::kAppStore) return "_appstore";
  return "";
}

}  // namespace

void LogicMan::startHandshake() {
  // The first request goes out directly; the timer only repeats it.
  periodGetServerList();
  scheduler().schedule(this, kServerListTimer, kRetrySeconds, [this] { periodGetServerList(); });
}

void LogicMan::periodGetServerList() { MsgMan::getInstance()->getServerList(); }

void LogicMan::periodGetServerConfig() { MsgMan::getInstance()->getServerInfo(); }

void LogicMan::onGetServerList(const S2CGetServerList& answer) {
  scheduler().unschedule(this, kServerListTimer);
  if (answer.quit) {
    saveAndQuit();
    return;
  }
  MsgMan* messages = MsgMan::getInstance();
  // With the timer running, more than one answer can arrive. Once the address is set, a later
  // answer must not start the second step again.
  if (answer.retcode != 0 || !messages->logicServerUrl().empty()) return;

  messages->setLogicServerUrl(getLogicServerUrl(answer.logicServer));
  periodGetServerConfig();
  scheduler().schedule(this, kServerInfoTimer, kRetrySeconds, [this] { periodGetServerConfig(); });
}

// For server "host", edition "abc", Google Play and version "1.0" the result is
// "host/abc_googleplay_1.0/api.php".
std::string LogicMan::getLogicServerUrl(const std::string& logicServer) const {
  const std::string edition(AppId::getEditionKey(gameConfig().appId));
  return logicServer + "/" + edition + storeSuffix(gameConfig().releasePlatform) + "_" + kClientVersion + "/api.php";
}

void LogicMan::onGetServerInfo(const S2CGetServerInfo& answer) {
  scheduler().unschedule(this, kServerInfoTimer);
  // Only the first answer passes. A second one, from a repeated question, would offer the update
  // again and register the listener for videos once more.
  if (std::exchange(_hasServerInfo, true)) return;

  game().setServerTime(answer.serverTime);
  setServerConfig(answer.serverConfig);
  if (answer.serverConfig.quit) return;
  // Emptied first, so that machines opened under the default tuning do not linger and the set
  // follows the server's tuning alone.
  game().unlockedSlots.clear();
  calculateUnlockedSlots();

  if (answer.version == kClientVersion) {
    delayNotifyOnLaunch();
  } else {
    screens().stopIndicator();
    // Stays up until onVersionUpdateLeft or a change of scene lowers it. The launch notifications
    // are left out in this case.
    _updateOnOffer = true;
    Screens::present(screens().createVersionUpdatePopup(/*forced=*/false));
  }

  // Run once here, so that the player need not wait for the first tick to see them settled.
  checkTimeoutBuffs();
  checkExtraFishOutput();
  post(kEventTypeGetServerInfo);
  scheduler().schedule(this, "tick", kTickSeconds, [this] { tickInSecondAfterServerConfig(); });
  tav::RateHelper::getInstance()->checkPrompt();
  MsgMan::getInstance()->getReward(game().excludeRewardIds);

  auto* ads = tav::AdLogicMan::getInstance();
  ads->onFinishLoading(game().level, purchases::measureForAds());
  ads->addEventListener(tav::kEventTypeCompleteRewardedVideo, this,
                        [this](tav::WEvent*) { grantRewardedVideoCoins(); });
}

// Puts itself off by half a second at a time until a scene is running, because the null parent
// stands for the current scene.
void LogicMan::delayNotifyOnLaunch() {
  if (engine::Director::getInstance()->runningScene()) {
    NotificationMan::getInstance()->notifyOnLaunch(nullptr);
  } else {
    scheduler().scheduleOnce(this, "delayNotifyOnLaunch", kSceneWaitSeconds, [this] { delayNotifyOnLaunch(); });
  }
}

void LogicMan::tickInSecondAfterServerConfig() {
  checkTimeoutBuffs();
  checkExtraFishOutput();
  post(kEventTypeTickSecond);
}

void LogicMan::msgError(const S2CError& answer) {
  // Told only while the indicator shows, that is, while the player is waiting for something; its
  // text is then replaced by a brief message.
  if (answer.error == S2CError::kCannotHandle && screens().isIndicatorShowing()) {
    screens().showIndicator(tav::localized("server.msgerror"), Screens::kBriefly);
  } else if (answer.error == S2CError::kUpdateRequired) {
    scheduler().unschedule(this, kServerInfoTimer);
    // However many answers demand the update, the popup opens here once. The flag stays set, and
    // replaceScene uses it to open the popup again on each new scene.
    if (!std::exchange(_updateRequired, true)) showForcedUpdate();
  }
}

void LogicMan::showForcedUpdate() { Screens::present(screens().createVersionUpdatePopup(/*forced=*/true)); }

void LogicMan::updateVersionOnSuggestion() { tav::ClientUtils::openAppLink(); }

void LogicMan::updateVersionOnForce() { tav::ClientUtils::openAppLink(); }

void LogicMan::onVersionUpdateLeft() {
  // Lowered before showReward is called, so that it no longer finds an update on offer.
  _updateOnOffer = false;
  showReward();
}
