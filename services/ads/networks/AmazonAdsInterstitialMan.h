#pragma once

#include <string>

#include "services/ads/networks/AdNetworkMan.h"

namespace tav {

/// Serves interstitials from Amazon Ads, which starts once the server has sent its key.
class AmazonAdsInterstitialMan final
    : public AdNetworkMan<AmazonAdsInterstitialMan, AdPlatform::kAmazonAdsInterstitial, AmazonAdsInterstitialParam> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;
  void setAdPlatformConfig(const AdPlatformConfig* config) override;

  void enableDebug(bool enable);
  void enableGeoLocation(bool enable);
  void setFloorPrice(float price);
  void setAdvancedOption(const std::string& key, const std::string& value);
};

}  // namespace tav
