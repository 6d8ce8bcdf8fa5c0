/*
 * Declares the AdMob manager, which takes its singleton, platform id and parameter type from the
 * template base and adds the requests, the start and the test devices.
 */
#pragma once

#include <string>

#include "services/ads/networks/AdNetworkMan.h"

namespace tav {

/// Serves interstitials from AdMob.
class AdMobInterstitialMan final
    : public AdNetworkMan<AdMobInterstitialMan, AdPlatform::kAdMobInterstitial, AdMobInterstitialParam> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;

  void addTestDeviceId(const std::string& deviceId);
};

}  // namespace tav
