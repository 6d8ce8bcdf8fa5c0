/*
 * Connects the device and outside services to the game: it schedules reminders, tracks what the
 * rating prompt and the leaderboard report, submits scores and pays for rating, sharing and the
 * offer wall. The offer wall takes two steps: onCheckTapjoyOfferWallReward reads the wall's total
 * and sends it to the server through MsgMan, and onGetTapjoyOfferWallReward adds the coins when
 * the answer comes back with retcode 0.
 */
#include <json/value.h>

#include <algorithm>
#include <array>

#include "core/net/loader/URLLoader.h"
#include "core/res/Localization.h"
#include "core/stream/JsonText.h"
#include "core/util/CommonUtils.h"
#include "core/util/Random.h"
#include "core/util/Time.h"
#include "game/data/GameConfig.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "game/flow/messages/MsgMan.h"
#include "game/flow/messages/ServerRecords.h"
#include "services/device/LeaderboardHelper.h"
#include "services/device/LocalNotification.h"

using namespace neighbours;

namespace {

// The first reminder waits at least this long, even when the bonus is already full.
constexpr int64_t kEarliestReminderSeconds = 1800;

std::array<std::string, 3> reminderTexts() {
  return {tav::localized("notify.msg1"), tav::localized("notify.msg2"), tav::localized("notify.msg3")};
}

/// The whole coins that the offer wall's answer counts; 0 for an answer of any other shape.
int64_t offerWallTotal(const std::string& answer) {
  Json::Value json;
  // The shapes are checked before each lookup by key, because JsonCpp allows that only on an
  // object or null. A missing "d" reads as null and so gives 0.
  if (!tav::parseJson(answer, json) || !json.isObject() || !json["d"].isObject()) return 0;
  const Json::Value& total = json["d"]["total"];
  return total.isInt64() ? total.asInt64() : 0;
}

}  // namespace

void LogicMan::scheduleLocalNotifcation() {
  // Falls back to the device's clock while the server's time is unknown.
  const int64_t now = game().serverTimeKnown ? game().serverTime() : tav::Time::getTimeInSeconds();
  const int64_t elapsed = std::max<int64_t>(saturatingSub(now, game().bonusTimeV2), 0);
  // With an interval of 7200 seconds, 1200 elapsed leave 6000; 6500 elapsed leave 700, which is
  // raised to 1800 below. A bonusTimeV2 in the future counts as nothing elapsed.
  const int64_t untilBonusIsFull = saturatingSub(tables().getBonusInterval(game().level), elapsed);

  // The named array keeps the strings alive while the call below uses their c_str pointers.
  const auto texts = reminderTexts();
  tav::LocalNotification::scheduleNotifications(
      std::max(untilBonusIsFull, kEarliestReminderSeconds), /*withFirst=*/true,
      {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()}, tav::localized("notify.action").c_str(), nullptr);
}

std::string LogicMan::getRandomNotifyMsg() const {
  const auto texts = reminderTexts();
  return texts[tav::Random::systemRandom() % texts.size()];
}

void LogicMan::onRateConnectMarketFailed(tav::WEvent* /*event*/) { Track::rate(tav::TrackHelper::kRateFailed); }

void LogicMan::onRateDidAttemptToRateApp(tav::WEvent* /*event*/) {
  if (tables().rateRewardCoins > 0) changeCoins(tables().rateRewardCoins);
  Track::rate(tav::TrackHelper::kRateAgreed);
}

void LogicMan::onRateDidDeclineToRateApp(tav::WEvent* /*event*/) { Track::rate(tav::TrackHelper::kRateDeclined); }

void LogicMan::onRateDidRequestReminderToRateApp(tav::WEvent* /*event*/) { Track::rate(tav::TrackHelper::kRateRemind); }

void LogicMan::onLeaderboardUnavail() { Track::connectGameCenter(Track::kGameCenterUnavailable); }

void LogicMan::onLeaderboardAuthSuccess(tav::WEvent* /*event*/) {
  Track::connectGameCenter(Track::kGameCenterConnected);
}

void LogicMan::onLeaderboardAuthFailed(tav::WEvent* /*event*/) { Track::connectGameCenter(Track::kGameCenterFailed); }

void LogicMan::openLeaderboard() {
  Track::openGameCenter();
  tav::LeaderboardHelper::getInstance()->showLeaderboard();
}

void LogicMan::submitCoin(int64_t coins) {
  // Amounts are kept in units of kOneCoin; the division submits whole coins and drops the rest.
  tav::LeaderboardHelper::getInstance()->submitScore(gameConfig().leaderboardRich, coins / kOneCoin);
}

void LogicMan::submitLevel(int level) {
  tav::LeaderboardHelper::getInstance()->submitScore(gameConfig().leaderboardLevel, level);
}

void LogicMan::onShareSuccess(tav::WEvent* /*event*/) {
  // Returns without touching lastShareTime, so a share made before the time is known does not use
  // up the day's reward.
  if (!game().serverTimeKnown) return;
  const int64_t now = game().serverTime();
  // Must compare before lastShareTime moves to the present, or the difference would be 0 and
  // nothing would be paid.
  if (tav::CommonUtils::datediff(game().lastShareTime, now) != 0) changeCoins(tables().dailyFirstShareRewardCoins);
  game().lastShareTime = now;
}

void LogicMan::onGetTapjoyOfferWallReward(const S2CTapjoyOfferWallReward& answer) {
  // Added without conversion, since the request already carried the amount in units of kOneCoin.
  if (answer.retcode == 0) changeCoins(answer.reward);
}

void LogicMan::onCheckTapjoyOfferWallReward(tav::WEvent* event) {
  const auto* loader = dynamic_cast<const tav::URLLoader*>(event->target());
  // An event from a target that is no URLLoader counts as a total of 0, which sends no request.
  const int64_t total = loader ? offerWallTotal(loader->getContent()) : 0;
  if (total > 0) MsgMan::getInstance()->tapjoyOfferWallReward(saturatingMul(total, kOneCoin));
}
