#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/stream/Record.h"

namespace tav {

/// The ad networks, by the ids that the server and the channel configuration give them.
struct AdPlatform {
  static constexpr int kNone = 0;
  static constexpr int kAdMobInterstitial = 1;
  static constexpr int kAmazonAdsInterstitial = 2;
  static constexpr int kChartboostInterstitial = 3;
  static constexpr int kChartboostRewardedVideo = 4;
  static constexpr int kChartboostMoreApps = 5;
  static constexpr int kMoPubInterstitial = 6;
  static constexpr int kMoPubRewardedVideo = 7;
};

/// The ad locations that have a fixed meaning; the server may configure others.
struct AdLocation {
  static constexpr int kExitPlaying = 1;
  static constexpr int kRewardedVideo = 2;
};

/// How a location chooses among its networks. Any other value from the server chooses none.
enum class AdChooseAlgo : int32_t { kNone = 0, kPriority = 1, kWeight = 2 };

/// One weighted choice for the seconds between two scheduled ads; both bounds are inclusive.
struct ScheduleAdInterval : JsonRecord<ScheduleAdInterval> {
  int minInterval = 600;
  int maxInterval = 3600;
  int prob = 1;

  static void fields(auto& self, auto&& visit) {
    visit("minInterval", self.minInterval);
    visit("maxInterval", self.maxInterval);
    visit("prob", self.prob);
  }
};

/// The server's rules for when ads run.
struct AdLogicConfig : JsonRecord<AdLogicConfig> {
  int enableAdAtLevel = 0;
  bool showAdWhenLaunch = false;
  bool showAdWhenEnterForeground = false;
  bool disableAdWhenPlaying = false;
  /// Purchases never turn interstitials off while this is 0 or less.
  int64_t purchaseVirtualCurrencyToDisableAd = 0;
  /// In tenths of a second.
  int maxDelayWhenShowAd = 0;
  int scheduleAdLocation = 0;
  /// List k applies after k counted shows; the last list serves every later one.
  std::vector<std::vector<ScheduleAdInterval>> scheduleAdIntervals;
  /// In seconds, as is the interval.
  int rewardedVideoLaunchDelay = 0;
  int rewardedVideoInterval = 0;
  /// In hundredths of a coin; 0 or less turns the rewarded video off.
  int rewardedVideoReward = 0;

  static void fields(auto& self, auto&& visit) {
    visit("enableAdAtLevel", self.enableAdAtLevel);
    visit("scheduleAdLocation", self.scheduleAdLocation);
    visit("showAdWhenLaunch", self.showAdWhenLaunch);
    visit("showAdWhenEnterForeground", self.showAdWhenEnterForeground);
    visit("disableAdWhenPlaying", self.disableAdWhenPlaying);
    visit("purchaseVirtualCurrencyToDisableAd", self.purchaseVirtualCurrencyToDisableAd);
    visit("maxDelayWhenShowAd", self.maxDelayWhenShowAd);
    visit("scheduleAdIntervals", self.scheduleAdIntervals);
    visit("rewardedVideoLaunchDelay", self.rewardedVideoLaunchDelay);
    visit("rewardedVideoInterval", self.rewardedVideoInterval);
    visit("rewardedVideoReward", self.rewardedVideoReward);
  }
};

/// The networks that serve one ad location. Both maps are keyed by ad platform id.
struct AdLocationConfig : JsonRecord<AdLocationConfig> {
  int adLocation = 0;
  AdChooseAlgo adChooseAlgo = AdChooseAlgo::kNone;
  /// The priority or weight of each network; 0 or less leaves it out.
  std::map<int, int> algoParams;
  /// The JSON text of each network's AdParam.
  std::map<int, std::string> adParams;

  static void fields(auto& self, auto&& visit) {
    visit("adLocation", self.adLocation);
    visit("adChooseAlgo", self.adChooseAlgo);
    visit("algoParams", self.algoParams);
    visit("adParams", self.adParams);
  }
};

/// The server's start-up data for one network.
struct AdPlatformConfig : JsonRecord<AdPlatformConfig> {
  int adPlatform = AdPlatform::kNone;

  static void fields(auto& self, auto&& visit) { visit("adPlatform", self.adPlatform); }
};

/// The key that starts Amazon Ads.
struct AmazonAdsInterstitialConfig : JsonRecord<AmazonAdsInterstitialConfig, AdPlatformConfig> {
  std::string appKey;

  static void fields(auto& self, auto&& visit) { visit("appKey", self.appKey); }
};

/// The keys that start Chartboost.
struct ChartboostConfig : JsonRecord<ChartboostConfig, AdPlatformConfig> {
  std::string appId;
  std::string appSignature;

  static void fields(auto& self, auto&& visit) {
    visit("appId", self.appId);
    visit("appSignature", self.appSignature);
  }
};

}  // namespace tav
