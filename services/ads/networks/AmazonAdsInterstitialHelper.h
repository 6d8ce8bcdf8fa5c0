#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"
#include "services/ads/networks/AdNetworkEvents.h"

namespace tav {

using AmazonAdsInterstitialOnFinishLoadAdEvent = AdLoadResultEvent;

/// Passes requests to Amazon Ads in the Java part, and raises its answers as events on the main thread.
class AmazonAdsInterstitialHelper : public WEventDispatcher {
 public:
  static AmazonAdsInterstitialHelper* getInstance();

  void init(const std::string& appKey);
  void enableDebug(bool enable);
  void loadAd(int location);
  void showAd(int location);
  void enableGeoLocation(bool enable);
  void setFloorPrice(float price);
  void setAdvancedOption(const std::string& key, const std::string& value);

  void onFinishLoadAd(int errorCode, int location);

 private:
  friend class engine::Immortal<AmazonAdsInterstitialHelper>;
  AmazonAdsInterstitialHelper() = default;
};

}  // namespace tav
