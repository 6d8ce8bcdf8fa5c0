/*
 * Declares the two MoPub managers, which share a parameter type but differ in base: the video
 * manager builds on RewardedVideoMan and also answers whether a video is available.
 */
#pragma once

#include "services/ads/networks/AdNetworkMan.h"

namespace tav {

/// Serves interstitials from MoPub, and starts that network.
class MoPubInterstitialMan final
    : public AdNetworkMan<MoPubInterstitialMan, AdPlatform::kMoPubInterstitial, MoPubParam> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;

 private:
  // Set in init; until then it is false, which selects the phone's ad unit id.
  bool _tablet = false;
};

/// Serves rewarded videos from MoPub.
class MoPubRewardedVideoMan final
    : public AdNetworkMan<MoPubRewardedVideoMan, AdPlatform::kMoPubRewardedVideo, MoPubParam, RewardedVideoMan> {
 public:
  void init() override;
  void loadAd(int location, const AdParam* param) override;
  void showAd(int location, const AdParam* param) override;
  bool hasRewardedVideo(int location, const AdParam* param) const override;

 private:
  // Separate from the interstitial manager's flag, so this manager's own init must run to set it.
  bool _tablet = false;
};

}  // namespace tav
