/*
 * Forwards Amazon Ads calls to the Java bridge one for one and raises the load result as an event.
 * An answer from Java enters at the exported function, goes to the singleton and leaves through
 * dispatchEvent. Ads are told apart only by their location number, as no unit id goes with a
 * request.
 */
#include "services/ads/networks/AmazonAdsInterstitialHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {

AmazonAdsInterstitialHelper* AmazonAdsInterstitialHelper::getInstance() {
  static engine::Immortal<AmazonAdsInterstitialHelper> instance;
  return instance.get();
}

void AmazonAdsInterstitialHelper::init(const std::string& appKey) { tav_android_amazon_ads_interstitial_init(appKey); }

void AmazonAdsInterstitialHelper::enableDebug(bool enable) { tav_android_amazon_ads_interstitial_enableDebug(enable); }

void AmazonAdsInterstitialHelper::loadAd(int location) { tav_android_amazon_ads_interstitial_loadAd(location); }

void AmazonAdsInterstitialHelper::showAd(int location) { tav_android_amazon_ads_interstitial_showAd(location); }

void AmazonAdsInterstitialHelper::enableGeoLocation(bool enable) {
  tav_android_amazon_ads_interstitial_enableGeoLocation(enable);
}

void AmazonAdsInterstitialHelper::setFloorPrice(float price) {
  tav_android_amazon_ads_interstitial_setFloorPrice(price);
}

void AmazonAdsInterstitialHelper::setAdvancedOption(const std::string& key, const std::string& value) {
  tav_android_amazon_ads_interstitial_setAdvancedOption(key, value);
}

void AmazonAdsInterstitialHelper::onFinishLoadAd(int errorCode, int location) {
  // The manager's listener reports code 0 as true and any other code as false. The event exists
  // only during this call, so its pointer must not be kept.
  AmazonAdsInterstitialOnFinishLoadAdEvent event(kEventTypeOnFinishLoadAd, errorCode, location);
  dispatchEvent(&event);
}

}  // namespace tav

extern "C" JNIEXPORT void Java_tav_amazonads_AmazonAdsInterstitial_onFinishLoadAd(JNIEnv*, jclass, jint errorCode,
                                                                                  jint location) {
  tav::AmazonAdsInterstitialHelper::getInstance()->onFinishLoadAd(errorCode, location);
}
