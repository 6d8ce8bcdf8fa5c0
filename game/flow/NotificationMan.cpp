/*
 * Decides which configured notifications are due at a given moment and shows each as a popup. The
 * configurations are held here by id, while the record of past showings lives in Game under the
 * same id. checkNotify joins the two: it filters by timing and by checkEffective, consults
 * mayRepeat, updates the history and then presents the popup. Nothing is shown until the server
 * time is known, since every limit is measured against it.
 */
#include "game/flow/NotificationMan.h"

#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Screens.h"

namespace {

/// The two ids that have a meaning of their own.
constexpr int kFirstPurchaseId = 0;
constexpr int kSleighId = 5;

constexpr int kDiscountPopup = 1;
constexpr int kNewYearPopup = 2;

constexpr int kOpenShopAction = 1;
constexpr int kOpenStorePageAction = 2;

// The sleigh's id outranks its popup type; an unknown type falls back to the plain look.
Screens::NotificationLook lookOf(const NotificationConfig& config) {
  using Look = Screens::NotificationLook;
  if (config.notifyId == kSleighId) return Look::kSleigh;
  if (config.notifyPopup == kDiscountPopup) return Look::kDiscount;
  if (config.notifyPopup == kNewYearPopup) return Look::kNewYear;
  return Look::kPlain;
}

// A limit of 0 or less means no limit.
bool hasReached(int count, int limit) { return limit > 0 && count >= limit; }

/// Whether `now` falls on the day that `history` counts. Without a daily limit, every showing begins a new count.
bool continuesDay(const NotificationConfig& config, const NotificationData& history, int64_t now) {
  const bool isLimited = config.maxDailyNotifyTimes > 0 || config.dailyNotifyInterval > 0;
  return isLimited && tav::CommonUtils::datediff(now, history.lastNotifyTime) == 0;
}

bool mayRepeat(const NotificationConfig& config, const NotificationData& history, int64_t now) {
  if (hasReached(history.totalNotifyTimes, config.maxTotalNotifyTimes)) return false;
  const int days = tav::CommonUtils::datediff(now, history.lastNotifyTime);
  // With an interval of 3, a showing on day 10 blocks days 11 and 12 and allows day 13. An
  // interval of 1 or more also rules out a second showing on the same day, so the daily checks
  // below matter only without one.
  if (config.notifyDayInterval > 0 && days < config.notifyDayInterval) return false;
  if (!continuesDay(config, history, now)) return true;

  // With an interval of 600 and a showing at 1000, 1599 is too soon and 1600 is not.
  const bool tooSoon = config.dailyNotifyInterval > 0 && now - history.lastNotifyTime < config.dailyNotifyInterval;
  return !tooSoon && !hasReached(history.dailyNotifyTimes, config.maxDailyNotifyTimes);
}

}  // namespace

NotificationMan* NotificationMan::getInstance() {
  static engine::Immortal<NotificationMan> instance;
  return instance.get();
}

void NotificationMan::addNotificationConfig(const Notification& notification) {
  _configs[notification.notifyId] = notification;
}

void NotificationMan::removeNotification(int notifyId) {
  _configs.erase(notifyId);
  Game::getInstance()->notification.erase(notifyId);
}

// Null when no discount runs or its notification is not configured. The pointer leads into
// _configs, so it must not be kept past that entry's removal.
const NotificationConfig* NotificationMan::discountNotification() const {
  const Game* game = Game::getInstance();
  const auto carrier = _configs.find(game->discountNotifyId);
  return game->discountPercent == Game::kNoDiscount || carrier == _configs.end() ? nullptr : &carrier->second;
}

void NotificationMan::checkNotify(NotificationTiming timing, engine::Node* parent) {
  Game* game = Game::getInstance();
  if (!game->serverTimeKnown) return;
  const int64_t now = game->serverTime();

  for (const auto& [id, config] : _configs) {
    if ((config.notifyTiming & timing) == 0 || !checkEffective(config)) continue;
    // A new entry means a first showing, which has no history for mayRepeat to judge. Creating it
    // only after checkEffective keeps notifications that are not in effect from gaining a history.
    const auto [entry, isFirst] = game->notification.try_emplace(id);
    NotificationData& history = entry->second;
    if (!isFirst && !mayRepeat(config, history, now)) continue;

    history.totalNotifyTimes = saturatingAdd(history.totalNotifyTimes, 1);
    // This must come before lastNotifyTime is overwritten: continuesDay compares `now` with the
    // previous showing, and would otherwise always find the same day.
    history.dailyNotifyTimes = continuesDay(config, history, now) ? saturatingAdd(history.dailyNotifyTimes, 1) : 1;
    history.lastNotifyTime = static_cast<uint32_t>(now);
    doNotify(config, parent);
  }
}

bool NotificationMan::checkEffective(const NotificationConfig& config) const {
  const Game* game = Game::getInstance();
  const int64_t now = game->serverTime();
  if (config.notifyId == kFirstPurchaseId && game->hasBuyCoin2) return false;
  // A start or end of 0 leaves that side open; both bounds are themselves inside the period.
  if (config.notifyStartTime != 0 && now < config.notifyStartTime) return false;
  if (config.notifyEndTime != 0 && now > config.notifyEndTime) return false;
  return config.notifyTimeRange.empty() || ConfigMan::isInTimeRange(now, config.notifyTimeRange);
}

void NotificationMan::doNotify(const NotificationConfig& config, engine::Node* parent) {
  Screens::present(Screens::getInstance()->createNotificationPopup(lookOf(config), config), parent);
}

void NotificationMan::performAction(const NotificationConfig& config) {
  if (config.notifyAction == kOpenShopAction) LogicMan::getInstance()->chooseAndOpenShop();
  if (config.notifyAction == kOpenStorePageAction) tav::ClientUtils::openAppLink();
}
