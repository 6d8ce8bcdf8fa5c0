/*
 * Fans each report out to the Java bridges of Flurry, Facebook and AppsFlyer, after asking
 * TrackRouting who should get it. Generic events are tested with sendsEventsTo, which needs a
 * back-end to be both started and among the current event receivers. Typed reports are tested with
 * uses, which needs it only to be started, so holding back generic events doesn't stop them. The
 * start and init calls are not tested, and they leave the started bits to TrackHelper, which sets
 * them before calling in here.
 */
#include "services/analytics/AndroidTrackHelper.h"

#include "platform/talkingdata/TalkingData.h"
#include "services/analytics/AnalyticsBridges.h"
#include "services/analytics/TrackRouting.h"

namespace tav {

using Route = TrackRouting;

void AndroidTrackHelper::startFlurrySession(const std::string& appKey) { tav_android_flurry_startSession(appKey); }

void AndroidTrackHelper::startTalkingDataSession(const std::string& appId, const std::string& channel) {
  tav_android_talkingdata_startSession(appId, channel);
  // TalkingData's reports are made from C++, and native code needs the JavaVM to get at Java. It
  // has to be handed over here, before TrackHelper makes its first TDCC call.
  TDCCTalkingDataGA::setJavaVM(jni::getJavaVM());
}

void AndroidTrackHelper::facebookAnalyticsInit() { tav_android_fb_analytics_init(); }

void AndroidTrackHelper::initAppsFlyer(const std::string& devKey, const std::string& currencyCode) {
  tav_android_appsflyer_init(devKey, currencyCode);
}

// TalkingData is absent because TrackHelper::event has already served it. With Flurry and
// AppsFlyer started (1 | 8 = 9) and the receivers narrowed to Flurry (1), only the first test
// passes, as 9 & 1 is 1 and 9 & 8 & 1 is 0.
void AndroidTrackHelper::event(const std::string& name) {
  if (Route::sendsEventsTo(Route::kFlurry)) tav_android_flurry_logEvent(name);
  if (Route::sendsEventsTo(Route::kFacebook)) tav_android_fb_analytics_logEvent(name);
  if (Route::sendsEventsTo(Route::kAppsFlyer)) tav_android_appsflyer_logEvent(name);
}

// With an empty map the bridges make no call, even for a back-end that passes its test.
void AndroidTrackHelper::eventWithParams(const std::string& name, const std::map<std::string, std::string>& params) {
  if (Route::sendsEventsTo(Route::kFlurry)) tav_android_flurry_logEvent(name, params);
  if (Route::sendsEventsTo(Route::kFacebook)) tav_android_fb_analytics_logEvent(name, params);
  if (Route::sendsEventsTo(Route::kAppsFlyer)) tav_android_appsflyer_logEvent(name, params);
}

// Flurry has no typed calls, so here and in the methods below only Facebook and AppsFlyer can
// appear.
void AndroidTrackHelper::rated(const std::string& contentType, const std::string& contentId, int value) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_rated(contentType, contentId, value);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_rated(contentType, contentId, value);
}

void AndroidTrackHelper::signUp(int accountType, const std::string& accountIdentity) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_signUp(accountType, accountIdentity);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_signUp(accountType, accountIdentity);
}

// Facebook has no typed sign-in. TrackHelper::signIn has already sent it the generic event, so
// adding a Facebook call here would count a sign-in twice unless the receivers there change too.
void AndroidTrackHelper::signIn(int accountType, const std::string& accountIdentity) {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_signIn(accountType, accountIdentity);
}

void AndroidTrackHelper::share(const std::string& text) {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_share(text);
}

void AndroidTrackHelper::invite(const std::string& text) {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_invite(text);
}

void AndroidTrackHelper::reengage(const std::string& text) {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_reengage(text);
}

void AndroidTrackHelper::update(const std::string& text) {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_update(text);
}

void AndroidTrackHelper::openedFromPushNotification() {
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_openedFromPushNotification();
}

void AndroidTrackHelper::completeTutorial(const std::string& tutorialId) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_completeTutorial(tutorialId);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_completeTutorial(tutorialId);
}

void AndroidTrackHelper::unlockedAchievement(const std::string& achievementId) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_unlockedAchievement(achievementId);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_unlockedAchievement(achievementId);
}

void AndroidTrackHelper::purchaseStart(const TrackedPurchase& purchase) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_purchaseStart(purchase);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_purchaseStart(purchase);
}

void AndroidTrackHelper::purchaseCompleted(const TrackedPurchase& purchase) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_purchaseCompleted(purchase);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_purchaseCompleted(purchase);
}

void AndroidTrackHelper::achievedLevel(int level, int score) {
  // The score goes to AppsFlyer only, as the Facebook bridge has no place for it.
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_achievedLevel(level);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_achievedLevel(level, score);
}

void AndroidTrackHelper::spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
  if (Route::uses(Route::kFacebook)) tav_android_fb_analytics_spendCredits(credits, itemOrService, itemOrServiceNum);
  if (Route::uses(Route::kAppsFlyer)) tav_android_appsflyer_spendCredits(credits, itemOrService, itemOrServiceNum);
}

}  // namespace tav
