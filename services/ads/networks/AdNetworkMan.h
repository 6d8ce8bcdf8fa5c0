#pragma once

#include <memory>

#include "platform/engine/base/Immortal.h"
#include "services/ads/AdMan.h"
#include "services/ads/networks/AdNetworkEvents.h"

namespace tav {

/// What the managers of all networks share: the singleton, the platform id, the parameter class, and the way from a
/// helper's events to the ad locations.
template <class Self, int Platform, class Param, class Base = AdMan>
class AdNetworkMan : public Base {
 public:
  static Self* getInstance() {
    static engine::Immortal<Self> instance;
    return instance.get();
  }

  int getAdPlatform() const final { return Platform; }
  std::unique_ptr<AdParam> createAdParam() const final { return std::make_unique<Param>(); }

 protected:
  /// Null for a missing record or another network's, with which a request does nothing.
  static const Param* ownParam(const AdParam* param) { return dynamic_cast<const Param*>(param); }

  void reportLoadResults(WEventDispatcher* helper, const char* eventType) {
    helper->addEventListener(eventType, this, [this](WEvent* event) {
      const auto* result = static_cast<const AdLoadResultEvent*>(event);
      AdMan::onFinishLoadAd(result->errorCode == 0, result->location, this);
    });
  }

  void reportCompletedVideos(WEventDispatcher* helper) {
    helper->addEventListener(kEventTypeOnCompleteRewardedVideo, this, [this](WEvent* event) {
      const auto* completed = static_cast<const AdRewardEvent*>(event);
      AdMan::onCompleteRewardedVideo(completed->location, this, completed->reward);
    });
  }
};

}  // namespace tav
