#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"
#include "services/ads/networks/AdNetworkEvents.h"

namespace tav {

using AdMobInterstitialOnFinishLoadAdEvent = AdUnitLoadResultEvent;

/// Passes requests to AdMob in the Java part, and raises its answers as events on the main thread.
class AdMobInterstitialHelper : public WEventDispatcher {
 public:
  static AdMobInterstitialHelper* getInstance();

  void init();
  void addTestDeviceId(const std::string& deviceId);
  void loadAd(int location, const std::string& adUnitId);
  void showAd(int location, const std::string& adUnitId);

  void onFinishLoadAd(int errorCode, int location, const std::string& adUnitId);

 private:
  friend class engine::Immortal<AdMobInterstitialHelper>;
  AdMobInterstitialHelper() = default;
};

}  // namespace tav
