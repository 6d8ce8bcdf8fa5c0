/*
 * Relays MoPub requests to Java and raises the answers as events for interstitials and rewarded
 * videos. A request goes straight to a bridge function; its answer arrives through an exported JNI
 * function, is passed to the singleton and is dispatched from there. The helper adds no fields of
 * its own, so location and ad unit id travel with each load or show request and return with each
 * answer.
 */
#include "services/ads/networks/MoPubHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {

MoPubHelper* MoPubHelper::getInstance() {
  static engine::Immortal<MoPubHelper> instance;
  return instance.get();
}

// Each call reaches Java, as no record of an earlier start is kept here.
void MoPubHelper::init() { tav_android_mopub_init(); }

void MoPubHelper::loadInterstitial(int location, const std::string& adUnitId) {
  tav_android_mopub_loadInterstitial(location, adUnitId);
}

void MoPubHelper::showInterstitial(int location, const std::string& adUnitId) {
  tav_android_mopub_showInterstitial(location, adUnitId);
}

void MoPubHelper::loadRewardedVideo(int location, const std::string& adUnitId) {
  tav_android_mopub_loadRewardedVideo(location, adUnitId);
}

void MoPubHelper::showRewardedVideo(int location, const std::string& adUnitId) {
  tav_android_mopub_showRewardedVideo(location, adUnitId);
}

bool MoPubHelper::hasRewardedVideo(int location, const std::string& adUnitId) const {
  return tav_android_mopub_hasRewardedVideo(location, adUnitId);
}

void MoPubHelper::onFinishLoadInterstitial(int errorCode, int location, const std::string& adUnitId) {
  // Load results of both kinds share one struct, and the type string keeps them apart. The event
  // is a local, so listeners may use its pointer only until dispatchEvent returns.
  MoPubOnFinishLoadInterstitialEvent event(kEventTypeOnFinishLoadInterstitial, errorCode, location, adUnitId);
  dispatchEvent(&event);
}

void MoPubHelper::onFinishLoadRewardedVideo(int errorCode, int location, const std::string& adUnitId) {
  MoPubOnFinishLoadRewardedVideoEvent event(kEventTypeOnFinishLoadRewardedVideo, errorCode, location, adUnitId);
  dispatchEvent(&event);
}

void MoPubHelper::onCompleteRewardedVideo(int location, const std::string& adUnitId, int reward) {
  MoPubOnCompleteRewardedVideoEvent event(location, adUnitId, reward);
  dispatchEvent(&event);
}

}  // namespace tav

// The Java string is converted before the helper sees it, so the event holds its own text and no
// JNI reference.
extern "C" JNIEXPORT void Java_tav_mopub_MoPubHelper_onFinishLoadInterstitial(JNIEnv* env, jclass, jint errorCode,
                                                                              jint location, jstring adUnitId) {
  tav::MoPubHelper::getInstance()->onFinishLoadInterstitial(errorCode, location, jni::toString(env, adUnitId));
}

extern "C" JNIEXPORT void Java_tav_mopub_MoPubHelper_onFinishLoadRewardedVideo(JNIEnv* env, jclass, jint errorCode,
                                                                               jint location, jstring adUnitId) {
  tav::MoPubHelper::getInstance()->onFinishLoadRewardedVideo(errorCode, location, jni::toString(env, adUnitId));
}

// Location comes first and the reward last, with no error code; both are ints, so a swapped pair
// would go unnoticed by the compiler.
extern "C" JNIEXPORT void Java_tav_mopub_MoPubHelper_onCompleteRewardedVideo(JNIEnv* env, jclass, jint location,
                                                                             jstring adUnitId, jint reward) {
  tav::MoPubHelper::getInstance()->onCompleteRewardedVideo(location, jni::toString(env, adUnitId), reward);
}
