/*
 * Forwards analytics reports from C++ to static methods of four Java classes through JNI. The
 * functions are thin wrappers that name the Java class and method as strings and pass their
 * arguments on in order. None of them checks whether its back-end has been started, so
 * AndroidTrackHelper asks TrackRouting before it sends a report. Events with parameters and
 * purchases go through two shared helpers in analytics_bridge, which keep the rule for empty maps
 * and the choice of purchase fields in one place.
 */
#pragma once

#include <string>

#include "platform/jni/Collections.h"
#include "services/analytics/TrackedPurchase.h"

namespace analytics_bridge {

// An empty map makes no call at all, so the event is dropped rather than sent bare: {} sends
// nothing, while {"level": "3"} makes one call. A caller without parameters has to use the
// back-end's logEvent that takes the name alone.
inline void logEvent(const char* className, const std::string& name, const std::map<std::string, std::string>& params) {
  if (!params.empty()) jni::callStatic<void>(className, "logEvent", name, params);
}

/// The order id, the payment method and the credits stay on the native side.
inline void reportPurchase(const char* className, const char* method, const tav::TrackedPurchase& purchase) {
  // The Java method has to take these five values in this order. Currency, product type and
  // product id are all strings, so swapping two of them would still compile and file the purchase
  // under wrong values.
  jni::callStatic<void>(className, method, purchase.price, purchase.currency, purchase.productType, purchase.productId,
                        purchase.numItems);
}

}  // namespace analytics_bridge

// Written with slashes, as JNI wants class names. The class is looked up by this string at run
// time, so the C++ compiler can't notice when the Java class is moved or renamed, by hand or by a
// code shrinker.
inline constexpr char kFlurryClass[] = "tav/flurry/Flurry";

inline void tav_android_flurry_startSession(const std::string& appKey) {
  jni::callStatic<void>(kFlurryClass, "startSession", appKey);
}

// The Java class needs two static overloads of logEvent, one for the name alone and one for the
// name with a map, since JNI finds a method by name and signature together. The same holds for
// Facebook and AppsFlyer.
inline void tav_android_flurry_logEvent(const std::string& name) {
  jni::callStatic<void>(kFlurryClass, "logEvent", name);
}

inline void tav_android_flurry_logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  analytics_bridge::logEvent(kFlurryClass, name, params);
}

inline constexpr char kFacebookAnalyticsClass[] = "tav/facebook/FacebookAnalytics";

inline void tav_android_fb_analytics_init() { jni::callStatic<void>(kFacebookAnalyticsClass, "init"); }

inline void tav_android_fb_analytics_signUp(int accountType, const std::string& accountIdentity) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "signUp", accountType, accountIdentity);
}

// Takes the level alone. The AppsFlyer counterpart also takes the score, so the two Java methods
// differ in signature.
inline void tav_android_fb_analytics_achievedLevel(int level) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "achievedLevel", level);
}

inline void tav_android_fb_analytics_rated(const std::string& contentType, const std::string& contentId, int value) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "rated", contentType, contentId, value);
}

inline void tav_android_fb_analytics_completeTutorial(const std::string& tutorialId) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "completeTutorial", tutorialId);
}

inline void tav_android_fb_analytics_unlockedAchievement(const std::string& achievementId) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "unlockedAchievement", achievementId);
}

// The start and the completion of a purchase differ only in the Java method name. A field added to
// reportPurchase therefore changes four Java methods, two for Facebook and two for AppsFlyer.
inline void tav_android_fb_analytics_purchaseStart(const tav::TrackedPurchase& purchase) {
  analytics_bridge::reportPurchase(kFacebookAnalyticsClass, "purchaseStart", purchase);
}

inline void tav_android_fb_analytics_purchaseCompleted(const tav::TrackedPurchase& purchase) {
  analytics_bridge::reportPurchase(kFacebookAnalyticsClass, "purchaseCompleted", purchase);
}

inline void tav_android_fb_analytics_spendCredits(float credits, const std::string& itemOrService,
                                                  int itemOrServiceNum) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "spendCredits", credits, itemOrService, itemOrServiceNum);
}

inline void tav_android_fb_analytics_logEvent(const std::string& name) {
  jni::callStatic<void>(kFacebookAnalyticsClass, "logEvent", name);
}

inline void tav_android_fb_analytics_logEvent(const std::string& name,
                                              const std::map<std::string, std::string>& params) {
  analytics_bridge::logEvent(kFacebookAnalyticsClass, name, params);
}

inline constexpr char kAppsFlyerClass[] = "tav/appsflyer/AppsFlyer";

inline void tav_android_appsflyer_init(const std::string& devKey, const std::string& currencyCode) {
  jni::callStatic<void>(kAppsFlyerClass, "init", devKey, currencyCode);
}

inline void tav_android_appsflyer_signUp(int accountType, const std::string& accountIdentity) {
  jni::callStatic<void>(kAppsFlyerClass, "signUp", accountType, accountIdentity);
}

// AppsFlyer is the only back-end here with a sign-in call. TrackHelper::signIn covers Flurry and
// Facebook with a generic event instead.
inline void tav_android_appsflyer_signIn(int accountType, const std::string& accountIdentity) {
  jni::callStatic<void>(kAppsFlyerClass, "signIn", accountType, accountIdentity);
}

inline void tav_android_appsflyer_share(const std::string& text) {
  jni::callStatic<void>(kAppsFlyerClass, "share", text);
}

inline void tav_android_appsflyer_invite(const std::string& text) {
  jni::callStatic<void>(kAppsFlyerClass, "invite", text);
}

inline void tav_android_appsflyer_reengage(const std::string& text) {
  jni::callStatic<void>(kAppsFlyerClass, "reengage", text);
}

inline void tav_android_appsflyer_update(const std::string& text) {
  jni::callStatic<void>(kAppsFlyerClass, "update", text);
}

inline void tav_android_appsflyer_openedFromPushNotification() {
  jni::callStatic<void>(kAppsFlyerClass, "openedFromPushNotification");
}

// Both arguments are ints, so a swapped level and score would compile without complaint.
inline void tav_android_appsflyer_achievedLevel(int level, int score) {
  jni::callStatic<void>(kAppsFlyerClass, "achievedLevel", level, score);
}

inline void tav_android_appsflyer_rated(const std::string& contentType, const std::string& contentId, int value) {
  jni::callStatic<void>(kAppsFlyerClass, "rated", contentType, contentId, value);
}

inline void tav_android_appsflyer_completeTutorial(const std::string& tutorialId) {
  jni::callStatic<void>(kAppsFlyerClass, "completeTutorial", tutorialId);
}

inline void tav_android_appsflyer_unlockedAchievement(const std::string& achievementId) {
  jni::callStatic<void>(kAppsFlyerClass, "unlockedAchievement", achievementId);
}

inline void tav_android_appsflyer_purchaseStart(const tav::TrackedPurchase& purchase) {
  analytics_bridge::reportPurchase(kAppsFlyerClass, "purchaseStart", purchase);
}

inline void tav_android_appsflyer_purchaseCompleted(const tav::TrackedPurchase& purchase) {
  analytics_bridge::reportPurchase(kAppsFlyerClass, "purchaseCompleted", purchase);
}

inline void tav_android_appsflyer_spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
  jni::callStatic<void>(kAppsFlyerClass, "spendCredits", credits, itemOrService, itemOrServiceNum);
}

inline void tav_android_appsflyer_logEvent(const std::string& name) {
  jni::callStatic<void>(kAppsFlyerClass, "logEvent", name);
}

inline void tav_android_appsflyer_logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  analytics_bridge::logEvent(kAppsFlyerClass, name, params);
}

inline constexpr char kTalkingDataClass[] = "tav/talkingdata/TalkingData";

// Only the session start goes through Java here. TrackHelper sends TalkingData's later reports
// straight to the TDCC classes in C++.
inline void tav_android_talkingdata_startSession(const std::string& appId, const std::string& channel) {
  jni::callStatic<void>(kTalkingDataClass, "startSession", appId, channel);
}
