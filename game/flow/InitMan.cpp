/*
 * Prepares everything the game needs before it starts, in the order that initGame sets. The
 * channel configuration is the one step that can fail; shops, leaderboard and rating follow only
 * once it is accepted. The leaderboard and rating services report back through events, which are
 * routed to LogicMan's handlers.
 */
#include "game/flow/InitMan.h"

#include <json/value.h>

#include "config/Settings.h"
#include "core/app/CoreInit.h"
#include "core/app/TAVConfigMan.h"
#include "core/stream/JsonText.h"
#include "core/util/CommonUtils.h"
#include "game/data/GameConfig.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Purchases.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/resource/FileUtils.h"
#include "services/device/LeaderboardHelper.h"
#include "services/device/RateHelper.h"

namespace {

constexpr engine::Size kDesignSize{320, 480};
constexpr float kContentScale = 2;
constexpr char kChannelFile[] = "channel.cfg";

// Binds the handler to the one LogicMan, so that the service can call it with just the event.
void listen(tav::WEventDispatcher* service, const char* type, void (LogicMan::*handler)(tav::WEvent*)) {
  LogicMan* logic = LogicMan::getInstance();
  service->addEventListener(type, logic, std::bind_front(handler, logic));
}

}  // namespace

InitMan* InitMan::getInstance() {
  static engine::Immortal<InitMan> instance;
  return instance.get();
}

bool InitMan::initGame() {
  tav::TAVCoreInit();
  tav::TAVSceneBuilderInit(/*portrait=*/true);
  initResolution();
  // Stops before the services: initRate, for one, reads the game configuration that this step
  // fills.
  if (!initChannel()) return false;
  initShopManCallbacks();
  initLeaderboard();
  initRate();
  return true;
}

void InitMan::initResolution() {
  engine::Director* director = engine::Director::getInstance();
  director->view().designSize = kDesignSize;
  engine::FileUtils::getInstance()->setSearchPaths({"hd"});
  director->setContentScale(kContentScale);
}

bool InitMan::initChannel() {
  std::string text = engine::FileUtils::getInstance()->getStringFromFile(kChannelFile);
  Json::Value json;
  // Decoding replaces `text` in place, and parseJson then reads the result. The && keeps text that
  // failed to decode away from the parser.
  const bool readable = tav::CommonUtils::decodeData(text, settings::kChannelKey, settings::kChannelOffset,
                                                     settings::kChannelMask, /*compress=*/true) &&
                        tav::parseJson(text, json);
  if (!readable) return false;

  // Static, because initTAVConfig is handed a pointer to it and the configuration must outlive
  // this call.
  static engine::Immortal<GameConfig> config;
  try {
    // A throw while the fields are being filled ends in false, so a partly filled configuration
    // never reaches initTAVConfig.
    tav::JsonStream(json).pop(*config);
  } catch (const std::exception&) {
    engine::log("error:InitMan::initChannel exception");
    return false;
  }
  return tav::TAVConfigMan::initTAVConfig(config.get());
}

void InitMan::initShopManCallbacks() { purchases::connectShops(); }

void InitMan::initLeaderboard() {
  auto* leaderboard = tav::LeaderboardHelper::getInstance();
  // Both listeners go on before authentication starts, so that even an immediate answer finds
  // them.
  listen(leaderboard, tav::kEventTypeLeaderboardAuthSuccess, &LogicMan::onLeaderboardAuthSuccess);
  listen(leaderboard, tav::kEventTypeLeaderboardAuthFailed, &LogicMan::onLeaderboardAuthFailed);
  if (leaderboard->isEnabled()) {
    leaderboard->authenticateLocalPlayer();
  } else {
    LogicMan::getInstance()->onLeaderboardUnavail();
  }
}

void InitMan::initRate() {
  // With rating disabled, no listener is added and the helper is not even fetched.
  if (!gameConfig().rateConfig.enableRate) return;
  auto* rate = tav::RateHelper::getInstance();
  listen(rate, tav::kEventTypeRateConnectMarketFailed, &LogicMan::onRateConnectMarketFailed);
  listen(rate, tav::kEventTypeRateDidAttemptToRateApp, &LogicMan::onRateDidAttemptToRateApp);
  listen(rate, tav::kEventTypeRateDidDeclineToRateApp, &LogicMan::onRateDidDeclineToRateApp);
  listen(rate, tav::kEventTypeRateDidRequestReminderToRateApp, &LogicMan::onRateDidRequestReminderToRateApp);
}
