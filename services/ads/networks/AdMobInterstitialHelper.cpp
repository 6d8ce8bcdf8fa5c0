/*
 * Carries AdMob requests from C++ to the Java side through bridge functions and brings the load
 * result back. Java answers by calling the exported JNI function at the end, which hands the
 * result to the one helper instance; that instance turns it into an event for its listeners.
 */
#include "services/ads/networks/AdMobInterstitialHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {

AdMobInterstitialHelper* AdMobInterstitialHelper::getInstance() {
  static engine::Immortal<AdMobInterstitialHelper> instance;
  return instance.get();
}

void AdMobInterstitialHelper::init() { tav_android_admob_interstitial_init(); }

void AdMobInterstitialHelper::addTestDeviceId(const std::string& deviceId) {
  tav_android_admob_interstitial_addTestDeviceId(deviceId);
}

void AdMobInterstitialHelper::loadAd(int location, const std::string& adUnitId) {
  tav_android_admob_interstitial_loadAd(location, adUnitId);
}

void AdMobInterstitialHelper::showAd(int location, const std::string& adUnitId) {
  tav_android_admob_interstitial_showAd(location, adUnitId);
}

void AdMobInterstitialHelper::onFinishLoadAd(int errorCode, int location, const std::string& adUnitId) {
  // The event lives on the stack, so a listener must copy what it wants to keep before it returns.
  AdMobInterstitialOnFinishLoadAdEvent event(kEventTypeOnFinishLoadAd, errorCode, location, adUnitId);
  dispatchEvent(&event);
}

}  // namespace tav

extern "C" JNIEXPORT void Java_tav_admob_AdMobInterstitial_onFinishLoadAd(JNIEnv* env, jclass, jint errorCode,
                                                                          jint location, jstring adUnitId) {
  tav::AdMobInterstitialHelper::getInstance()->onFinishLoadAd(errorCode, location, jni::toString(env, adUnitId));
}
