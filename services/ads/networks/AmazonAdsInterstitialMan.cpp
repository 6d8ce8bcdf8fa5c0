/*
 * Connects the Amazon helper to the common ad interface. Here init only subscribes to load
 * results; the network itself starts in setAdPlatformConfig, when a configuration of the right
 * type brings the app key.
 */
#include "services/ads/networks/AmazonAdsInterstitialMan.h"

#include "services/ads/networks/AmazonAdsInterstitialHelper.h"

namespace tav {
namespace {

AmazonAdsInterstitialHelper* helper() { return AmazonAdsInterstitialHelper::getInstance(); }

}  // namespace

void AmazonAdsInterstitialMan::init() { reportLoadResults(helper(), kEventTypeOnFinishLoadAd); }

// The record is ignored, even when null, since the location alone identifies the ad to the helper.
void AmazonAdsInterstitialMan::loadAd(int location, const AdParam* /*param*/) { helper()->loadAd(location); }

void AmazonAdsInterstitialMan::showAd(int location, const AdParam* /*param*/) { helper()->showAd(location); }

void AmazonAdsInterstitialMan::setAdPlatformConfig(const AdPlatformConfig* config) {
  // The cast gives null for a null config or another network's, and then nothing is started.
  if (const auto* own = dynamic_cast<const AmazonAdsInterstitialConfig*>(config)) helper()->init(own->appKey);
}

void AmazonAdsInterstitialMan::enableDebug(bool enable) { helper()->enableDebug(enable); }

void AmazonAdsInterstitialMan::enableGeoLocation(bool enable) { helper()->enableGeoLocation(enable); }

void AmazonAdsInterstitialMan::setFloorPrice(float price) { helper()->setFloorPrice(price); }

void AmazonAdsInterstitialMan::setAdvancedOption(const std::string& key, const std::string& value) {
  helper()->setAdvancedOption(key, value);
}

}  // namespace tav
