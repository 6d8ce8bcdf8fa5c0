#pragma once

#include "services/ads/networks/AdNetworkMan.h"
#include "services/ads/networks/ChartboostHelper.h"

namespace tav {

/// What the three Chartboost managers share: the server's keys for any of them start the network for all.
template <class Self, int Platform, class Base = AdMan>
class ChartboostMan : public AdNetworkMan<Self, Platform, ChartboostParam, Base> {
 public:
  void setAdPlatformConfig(const AdPlatformConfig* config) final {
    if (const auto* own = dynamic_cast<const ChartboostConfig*>(config)) {
      ChartboostHelper::getInstance()->init(own->appId, own->appSignature);
    }
  }
};

/// Serves interstitials from Chartboost.
class ChartboostInterstitialMan final
    : public ChartboostMan<ChartboostInterstitialMan, AdPlatform::kChartboostInterstitial> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;
};

/// Serves rewarded videos from Chartboost.
class ChartboostRewardedVideoMan final
    : public ChartboostMan<ChartboostRewardedVideoMan, AdPlatform::kChartboostRewardedVideo, RewardedVideoMan> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;
  bool hasRewardedVideo(int location, const AdParam* param) const override;
};

/// Serves the page of more apps from Chartboost.
class ChartboostMoreAppsMan final : public ChartboostMan<ChartboostMoreAppsMan, AdPlatform::kChartboostMoreApps> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;
};

}  // namespace tav
