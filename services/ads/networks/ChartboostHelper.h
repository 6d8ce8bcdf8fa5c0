#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"
#include "services/ads/networks/AdNetworkEvents.h"

namespace tav {

inline constexpr char kEventTypeOnFinishCacheInterstitial[] = "kEventTypeOnFinishCacheInterstitial";
inline constexpr char kEventTypeOnFinishCacheRewardedVideo[] = "kEventTypeOnFinishCacheRewardedVideo";
inline constexpr char kEventTypeOnFinishCacheMoreApps[] = "kEventTypeOnFinishCacheMoreApps";

/// Chartboost's answer to a request to cache an ad of any kind.
struct ChartboostCacheResultEvent : AdLoadResultEvent {
  ChartboostCacheResultEvent(const char* type, int errorCode, int location, std::string cbLocation)
      : AdLoadResultEvent(type, errorCode, location), cbLocation(std::move(cbLocation)) {}

  std::string cbLocation;
};

using ChartboostOnFinishCacheInterstitialEvent = ChartboostCacheResultEvent;
using ChartboostOnFinishCacheRewardedVideoEvent = ChartboostCacheResultEvent;
using ChartboostOnFinishCacheMoreAppsEvent = ChartboostCacheResultEvent;

/// A Chartboost video was watched to the end.
struct ChartboostOnCompleteRewardedVideoEvent : AdRewardEvent {
  ChartboostOnCompleteRewardedVideoEvent(int location, std::string cbLocation, int reward)
      : AdRewardEvent(location, reward), cbLocation(std::move(cbLocation)) {}

  std::string cbLocation;
};

/// Passes requests to Chartboost in the Java part, and raises its answers as events on the main thread.
class ChartboostHelper : public WEventDispatcher {
 public:
  static ChartboostHelper* getInstance();

  /// Both the app configuration and the server may bring keys; the first app id that is not empty wins.
  void init(const std::string& appId, const std::string& appSignature);
  void cacheInterstitial(int location, const std::string& cbLocation);
  void cacheRewardedVideo(int location, const std::string& cbLocation);
  void cacheMoreApps(int location, const std::string& cbLocation);
  void showInterstitial(int location, const std::string& cbLocation);
  void showRewardedVideo(int location, const std::string& cbLocation);
  void showMoreApps(int location, const std::string& cbLocation);
  bool hasRewardedVideo(int location, const std::string& cbLocation) const;

  void onFinishCacheInterstitial(int errorCode, int location, const std::string& cbLocation);
  void onFinishCacheRewardedVideo(int errorCode, int location, const std::string& cbLocation);
  void onFinishCacheMoreApps(int errorCode, int location, const std::string& cbLocation);
  void onCompleteRewardedVideo(int location, const std::string& cbLocation, int reward);

 private:
  friend class engine::Immortal<ChartboostHelper>;
  ChartboostHelper() = default;

  std::string _appId;
  std::string _appSignature;
};

}  // namespace tav
