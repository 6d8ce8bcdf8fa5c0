/*
 * Relays cache, show and availability requests for three kinds of Chartboost ad to Java, and turns
 * the answers into events. The exported JNI functions at the end convert the Java string and call
 * the singleton, which builds an event and dispatches it to its listeners. Each kind of ad has its
 * own cache event type, so managers that share this helper hear only their own results. The helper
 * also stores the app id and signature, and the stored id decides whether init goes on.
 */
#include "services/ads/networks/ChartboostHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {

ChartboostHelper* ChartboostHelper::getInstance() {
  static engine::Immortal<ChartboostHelper> instance;
  return instance.get();
}

void ChartboostHelper::init(const std::string& appId, const std::string& appSignature) {
  // The stored id doubles as the mark that keys have been accepted. After init("a", "x"), a call
  // of init("b", "y") returns here, changes neither field and does not reach Java. An empty id
  // leaves the mark unset, so a later call with a real id still gets through.
  if (!_appId.empty()) return;
  _appId = appId;
  _appSignature = appSignature;
  tav_android_chartboost_init(_appId, _appSignature);
}

void ChartboostHelper::cacheInterstitial(int location, const std::string& cbLocation) {
  tav_android_chartboost_cacheInterstitial(location, cbLocation);
}

void ChartboostHelper::cacheRewardedVideo(int location, const std::string& cbLocation) {
  tav_android_chartboost_cacheRewardedVideo(location, cbLocation);
}

void ChartboostHelper::cacheMoreApps(int location, const std::string& cbLocation) {
  tav_android_chartboost_cacheMoreApps(location, cbLocation);
}

void ChartboostHelper::showInterstitial(int location, const std::string& cbLocation) {
  tav_android_chartboost_showInterstitial(location, cbLocation);
}

void ChartboostHelper::showRewardedVideo(int location, const std::string& cbLocation) {
  tav_android_chartboost_showRewardedVideo(location, cbLocation);
}

void ChartboostHelper::showMoreApps(int location, const std::string& cbLocation) {
  tav_android_chartboost_showMoreApps(location, cbLocation);
}

bool ChartboostHelper::hasRewardedVideo(int location, const std::string& cbLocation) const {
  // Unlike the cache and show calls, this one gives its answer as a return value and raises no
  // event.
  return tav_android_chartboost_hasRewardedVideo(location, cbLocation);
}

void ChartboostHelper::onFinishCacheInterstitial(int errorCode, int location, const std::string& cbLocation) {
  // The three cache events share one struct, so the type string alone tells a listener which kind
  // of ad the result is for.
  ChartboostOnFinishCacheInterstitialEvent event(kEventTypeOnFinishCacheInterstitial, errorCode, location, cbLocation);
  dispatchEvent(&event);
}

void ChartboostHelper::onFinishCacheRewardedVideo(int errorCode, int location, const std::string& cbLocation) {
  ChartboostOnFinishCacheRewardedVideoEvent event(kEventTypeOnFinishCacheRewardedVideo, errorCode, location,
                                                  cbLocation);
  dispatchEvent(&event);
}

void ChartboostHelper::onFinishCacheMoreApps(int errorCode, int location, const std::string& cbLocation) {
  ChartboostOnFinishCacheMoreAppsEvent event(kEventTypeOnFinishCacheMoreApps, errorCode, location, cbLocation);
  dispatchEvent(&event);
}

void ChartboostHelper::onCompleteRewardedVideo(int location, const std::string& cbLocation, int reward) {
  // No type is passed, because the base event fixes it to kEventTypeOnCompleteRewardedVideo. A
  // listener that reads the event as an AdRewardEvent gets location and reward without knowing
  // about cbLocation.
  ChartboostOnCompleteRewardedVideoEvent event(location, cbLocation, reward);
  dispatchEvent(&event);
}

}  // namespace tav

// JNI finds this function by its name, which spells out the Java package, class and method, so a
// rename on one side must be matched on the other.
extern "C" JNIEXPORT void Java_tav_chartboost_ChartboostAd_onFinishCacheInterstitial(JNIEnv* env, jclass,
                                                                                     jint errorCode, jint location,
                                                                                     jstring cbLocation) {
  tav::ChartboostHelper::getInstance()->onFinishCacheInterstitial(errorCode, location, jni::toString(env, cbLocation));
}

extern "C" JNIEXPORT void Java_tav_chartboost_ChartboostAd_onFinishCacheRewardedVideo(JNIEnv* env, jclass,
                                                                                      jint errorCode, jint location,
                                                                                      jstring cbLocation) {
  tav::ChartboostHelper::getInstance()->onFinishCacheRewardedVideo(errorCode, location, jni::toString(env, cbLocation));
}

extern "C" JNIEXPORT void Java_tav_chartboost_ChartboostAd_onFinishCacheMoreApps(JNIEnv* env, jclass, jint errorCode,
                                                                                 jint location, jstring cbLocation) {
  tav::ChartboostHelper::getInstance()->onFinishCacheMoreApps(errorCode, location, jni::toString(env, cbLocation));
}

// There is no error code here: the order is location, string, reward. Both numbers are ints, so
// swapping them would still compile.
extern "C" JNIEXPORT void Java_tav_chartboost_ChartboostAd_onCompleteRewardedVideo(JNIEnv* env, jclass, jint location,
                                                                                   jstring cbLocation, jint reward) {
  tav::ChartboostHelper::getInstance()->onCompleteRewardedVideo(location, jni::toString(env, cbLocation), reward);
}
