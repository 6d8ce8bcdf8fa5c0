#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "services/ads/AdLocationEvents.h"
#include "services/ads/AdMan.h"

namespace tav {

/// Runs one place where ads appear: chooses a network for each load, falls over to the next when it fails, and
/// raises the results as events on itself.
class AdLocationMan : public WEventDispatcher {
 public:
  /// Leaves out networks that are not registered, have no positive priority or weight, or whose parameters do not
  /// parse.
  void init(const AdLocationConfig* config);

  /// Does nothing while a load is under way or an ad waits to be shown.
  void loadAd();
  /// Does not wait for the load: what becomes of an ad that is not there yet is the network's affair.
  void showAd();
  bool hasRewardedVideo() const;

  void onFinishLoadAd(bool success, AdMan* man);
  void onCompleteRewardedVideo(AdMan* man, int amount);

 private:
  /// The priorities or weights of the networks that have not failed in this cycle.
  std::map<int, uint32_t> candidates() const;
  AdMan* chooseAdMan() const;
  int chooseAdPlatformByPriority() const;
  int chooseAdPlatformByWeight() const;
  const AdParam* getAdParam(int platform) const;
  /// Returns whether a network was left to ask.
  bool loadFromNextNetwork();
  void raise(WEvent&& event);

  int _adLocation = 0;
  AdChooseAlgo _adChooseAlgo = AdChooseAlgo::kNone;
  std::map<int, uint32_t> _algoParams;
  std::map<int, std::unique_ptr<AdParam>> _adParams;
  AdMan* _loadingAdMan = nullptr;
  std::set<int> _failedAdPlatforms;
};

}  // namespace tav
