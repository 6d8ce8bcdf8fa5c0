/*
 * Turns each analytics report into the right mix of calls for the back-ends that have been
 * started. A typed report usually takes three steps: a generic event for back-ends without a call
 * of their own, a direct TDCC call for TalkingData, and a typed call through AndroidTrackHelper
 * for Facebook and AppsFlyer. The generic step narrows TrackRouting::eventReceivers for its
 * duration, so that no back-end gets the same report in two forms by accident. A back-end has to
 * be started first, since reports made earlier are skipped for it and not queued.
 */
#include "services/analytics/TrackHelper.h"

#include <array>
#include <cstdio>
#include <iterator>

#include "platform/engine/base/Log.h"
#include "platform/talkingdata/TalkingData.h"
#include "services/analytics/AndroidTrackHelper.h"
#include "services/analytics/TrackRouting.h"

namespace tav {
namespace {

using Params = TrackHelper::Params;
using Route = TrackRouting;

/// TalkingData keeps the account types below this one for itself.
constexpr int kTalkingDataAccountTypeBase = 11;
// The prompt yields no number of stars, so agreeing to rate is reported as this value.
constexpr int kTopRating = 5;
/// TalkingData has calls of its own for missions.
constexpr unsigned kMissionReceivers = Route::kAll & ~Route::kTalkingData;

// Set at sign-up or sign-in, and only once TalkingData has been started, so a non-null pointer
// also means that TalkingData is in use. It isn't deleted here.
TDCCAccount* currentAccount = nullptr;

bool usesTalkingData() { return Route::uses(Route::kTalkingData); }

/// The generic event of a typed report, for those back-ends that have no typed call for it.
void reportEvent(unsigned receivers, const char* name, const Params& params) {
  // Replaces the receivers even when setEventUseFlags(false) is in force, so the event of a typed
  // report still goes out. AndroidTrackHelper reads this same variable, so it has to be set before
  // the call.
  Route::eventReceivers = receivers;
  TrackHelper::eventWithParams(name, params);
  // Goes back to all back-ends, not to the earlier value, which is what ends a hold set by
  // setEventUseFlags.
  Route::eventReceivers = Route::kAll;
}

// For typed reports without a generic event, so that they end a hold as well. After
// setEventUseFlags(false), event("a") is held back; once share("x") has run, event("b") goes out.
void reportNoEvent() { Route::eventReceivers = Route::kAll; }

const char* rateResultName(int result) {
  switch (result) {
    case TrackHelper::kRateAgreed: return "agree";
    case TrackHelper::kRateDeclined: return "decline";
    case TrackHelper::kRateRemind: return "remind";
    // Covers kRateFailed and every value outside the known outcomes.
    default: return "failed";
  }
}

// TalkingData isn't in the receivers that signUp and signIn pass, because it gets the account
// itself below.
void reportAccount(unsigned receivers, const char* name, int accountType, const std::string& accountIdentity) {
  reportEvent(receivers, name, {{"accountType", std::to_string(accountType)}, {"accountIdentity", accountIdentity}});
  if (!usesTalkingData()) return;
  currentAccount = TDCCAccount::setAccount(accountIdentity);
  // Shifts the type past the ones TalkingData reserves: 0 becomes 11 and 2 becomes 13.
  currentAccount->setAccountType(accountType + kTalkingDataAccountTypeBase);
}

// Builds eight entries, within the kMaxParams of 10. Adding more than two would make
// eventWithParams cut off the last keys in alphabetical order.
Params purchaseParams(const TrackedPurchase& purchase) {
  Params params = {{"orderId", purchase.orderId},
                   {"paymentMethod", purchase.paymentMethod},
                   {"currency", purchase.currency},
                   {"productType", purchase.productType},
                   {"productId", purchase.productId}};
  // Price and credits are floats and take the two-decimal overload, so 4.5 becomes "4.50". The
  // item count is an int and stays whole.
  TrackHelper::addParam(params, "price", purchase.price);
  TrackHelper::addParam(params, "numItems", purchase.numItems);
  TrackHelper::addParam(params, "credits", purchase.credits);
  return params;
}

}  // namespace

void TrackHelper::startFlurrySession(const std::string& appKey) {
  // Without this bit every later report would pass Flurry by. The bits are only ever added, so a
  // started back-end stays in use.
  Route::started |= Route::kFlurry;
  AndroidTrackHelper::startFlurrySession(appKey);
}

void TrackHelper::startTalkingDataSession(const std::string& appId, const std::string& channel) {
  Route::started |= Route::kTalkingData;
  AndroidTrackHelper::startTalkingDataSession(appId, channel);
}

void TrackHelper::facebookAnalyticsInit() {
  Route::started |= Route::kFacebook;
  AndroidTrackHelper::facebookAnalyticsInit();
}

void TrackHelper::initAppsFlyer(const std::string& devKey, const std::string& /*marketAppId*/,
                                const std::string& currencyCode) {
  Route::started |= Route::kAppsFlyer;
  AndroidTrackHelper::initAppsFlyer(devKey, currencyCode);
}

void TrackHelper::setEventUseFlags(bool on) { Route::eventReceivers = on ? Route::kAll : Route::kNone; }

void TrackHelper::addParam(Params& params, const char* key, double value) {
  // snprintf writes at most 255 characters and the closing zero, so a huge double is cut short
  // instead of overrunning the buffer.
  std::array<char, 256> text{};
  std::snprintf(text.data(), text.size(), "%.2f", value);
  params[key] = text.data();
}

void TrackHelper::event(const std::string& name) {
  // A null pointer stands for an event without parameters.
  if (Route::sendsEventsTo(Route::kTalkingData)) TDCCTalkingDataGA::onEvent(name, nullptr);
  AndroidTrackHelper::event(name);
}

void TrackHelper::eventWithParams(const std::string& name, const Params& params) {
  if (params.size() > kMaxParams) {
    engine::log("error:TrackHelper event ", name, " param count ", params.size(), " exceeds ", kMaxParams);
    // The map is sorted by key, so of 11 parameters the one with the greatest key is lost. The
    // copy holds exactly kMaxParams entries, so the second pass skips this branch and the
    // recursion ends there.
    eventWithParams(name, Params(params.begin(), std::next(params.begin(), kMaxParams)));
    return;
  }
  if (Route::sendsEventsTo(Route::kTalkingData)) TDCCTalkingDataGA::onEvent(name, &params);
  AndroidTrackHelper::eventWithParams(name, params);
}

void TrackHelper::rate(int result) {
  // Goes to every started back-end, whatever the outcome. On agreement Facebook and AppsFlyer get
  // the typed rating as well.
  reportEvent(Route::kAll, "Rate", {{"result", rateResultName(result)}});
  if (result == kRateAgreed) AndroidTrackHelper::rated("ContentTypeAppRating", "IDAppRating", kTopRating);
}

void TrackHelper::signUp(int accountType, const std::string& accountIdentity) {
  reportAccount(Route::kFlurry, "signUp", accountType, accountIdentity);
  AndroidTrackHelper::signUp(accountType, accountIdentity);
}

void TrackHelper::signIn(int accountType, const std::string& accountIdentity) {
  // Facebook is added here, unlike in signUp, because it has a typed call for signing up but none
  // for signing in.
  reportAccount(Route::kFlurry | Route::kFacebook, "signIn", accountType, accountIdentity);
  AndroidTrackHelper::signIn(accountType, accountIdentity);
}

void TrackHelper::share(const std::string& text) {
  reportNoEvent();
  AndroidTrackHelper::share(text);
}

void TrackHelper::invite(const std::string& text) {
  reportNoEvent();
  AndroidTrackHelper::invite(text);
}

void TrackHelper::reengage(const std::string& text) {
  reportNoEvent();
  AndroidTrackHelper::reengage(text);
}

void TrackHelper::update(const std::string& text) {
  reportNoEvent();
  AndroidTrackHelper::update(text);
}

void TrackHelper::openedFromPushNotification() {
  reportNoEvent();
  AndroidTrackHelper::openedFromPushNotification();
}

void TrackHelper::completeTutorial(const std::string& tutorialId) {
  reportEvent(Route::kFlurry | Route::kTalkingData, "CompleteTutorial", {{"tutorialId", tutorialId}});
  AndroidTrackHelper::completeTutorial(tutorialId);
}

void TrackHelper::unlockedAchievement(const std::string& achievementId) {
  reportEvent(Route::kFlurry | Route::kTalkingData, "UnlockedAchievement", {{"achievementId", achievementId}});
  AndroidTrackHelper::unlockedAchievement(achievementId);
}

void TrackHelper::purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                                const std::string& currency, const std::string& productType,
                                const std::string& productId, int numItems, float credits) {
  // Filled by position, so the order has to follow the fields of TrackedPurchase. Several
  // neighbours are strings, and a mix-up there would compile.
  const TrackedPurchase purchase{orderId, paymentMethod, price, currency, productType, productId, numItems, credits};
  reportEvent(Route::kFlurry, "PurchaseStart", purchaseParams(purchase));
  if (usesTalkingData())
    TDCCVirtualCurrency::onChargeRequest(orderId, productId, price, currency, credits, paymentMethod);
  AndroidTrackHelper::purchaseStart(purchase);
}

void TrackHelper::purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                    const std::string& currency, const std::string& productType,
                                    const std::string& productId, int numItems, float credits) {
  const TrackedPurchase purchase{orderId, paymentMethod, price, currency, productType, productId, numItems, credits};
  reportEvent(Route::kFlurry, "PurchaseCompleted", purchaseParams(purchase));
  // TalkingData is given only the order id, so it has to be the same id that purchaseStart
  // reported with the price and product.
  if (usesTalkingData()) TDCCVirtualCurrency::onChargeSuccess(orderId);
  AndroidTrackHelper::purchaseCompleted(purchase);
}

void TrackHelper::achievedLevel(int level, int score) {
  reportEvent(Route::kFlurry, "AchievedLevel", {{"level", std::to_string(level)}, {"score", std::to_string(score)}});
  // TalkingData keeps the level on the account, so without an earlier sign-up or sign-in it isn't
  // told of the level.
  if (currentAccount) currentAccount->setLevel(level);
  AndroidTrackHelper::achievedLevel(level, score);
}

void TrackHelper::spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
  Params params = {{"itemOrService", itemOrService}};
  addParam(params, "credits", credits);
  addParam(params, "itemOrServiceNum", itemOrServiceNum);
  reportEvent(Route::kFlurry, "SpendCredits", params);
  if (usesTalkingData()) TDCCItem::onPurchase(itemOrService, itemOrServiceNum, credits);
  AndroidTrackHelper::spendCredits(credits, itemOrService, itemOrServiceNum);
}

void TrackHelper::receiveCredits(float credits, const std::string& text) {
  reportNoEvent();
  // No other back-end is told of received credits, nor of used items below.
  if (usesTalkingData()) TDCCVirtualCurrency::onReward(credits, text);
}

void TrackHelper::useItemOrService(const std::string& itemOrService, int number) {
  reportNoEvent();
  if (usesTalkingData()) TDCCItem::onUse(itemOrService, number);
}

void TrackHelper::missionBegin(const std::string& missionId) {
  // Goes to Flurry, Facebook and AppsFlyer (1 | 4 | 8 = 13). TalkingData is left out because its
  // own mission call follows.
  reportEvent(kMissionReceivers, "MissionBegin", {{"missionId", missionId}});
  if (usesTalkingData()) TDCCMission::onBegin(missionId);
}

void TrackHelper::missionCompleted(const std::string& missionId) {
  reportEvent(kMissionReceivers, "MissionCompleted", {{"missionId", missionId}});
  if (usesTalkingData()) TDCCMission::onCompleted(missionId);
}

void TrackHelper::missionFailed(const std::string& missionId, const std::string& cause) {
  reportEvent(kMissionReceivers, "MissionFailed", {{"missionId", missionId}});
  if (usesTalkingData()) TDCCMission::onFailed(missionId, cause);
}

}  // namespace tav
