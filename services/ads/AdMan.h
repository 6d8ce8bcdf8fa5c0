#pragma once

#include <map>
#include <memory>
#include <set>

#include "core/event/WEventDispatcher.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdParam.h"

namespace tav {

class AdLocationMan;

/// One ad network and, through its static members, the registry of all networks and ad locations.
/// Main thread only. Whatever names an unknown network or location does nothing.
class AdMan {
 public:
  virtual void init() = 0;
  virtual int getAdPlatform() const = 0;
  virtual void setAdPlatformConfig(const AdPlatformConfig* /*config*/) {}
  /// An empty record of the network's own parameter class.
  virtual std::unique_ptr<AdParam> createAdParam() const = 0;
  /// The result comes later, through onFinishLoadAd.
  virtual void loadAd(int location, const AdParam* param) = 0;
  virtual void showAd(int location, const AdParam* param) = 0;

  static AdMan* getSupportedAdMan(int platform);
  static void getSupportedAdPlatforms(std::set<int>& platforms);
  static void setAdPlatformConfig(int platform, const AdPlatformConfig* config);

  /// The first record for a supported location wins.
  static void addAdLocationConfig(const AdLocationConfig* config);
  static AdLocationMan* getAdLocationMan(int location);
  static void loadAd(int location);
  static void showAd(int location);
  static bool hasRewardedVideo(int location);

  static void onFinishLoadAd(bool success, int location, AdMan* man);
  static void onCompleteRewardedVideo(int location, AdMan* man, int amount);

  /// Both are filled at start-up from the app configuration.
  static std::map<int, AdMan*> _supportedAdMans;
  static std::set<int> _supportedAdLocations;
  /// Receives the events of every location, after the location's own listeners.
  static WEventDispatcher _ed;

 protected:
  /// Networks are singletons that are never destroyed.
  ~AdMan() = default;

 private:
  static std::map<int, std::unique_ptr<AdLocationMan>> _locationMans;
};

/// A network whose ads are videos that earn a reward when they are watched to the end.
class RewardedVideoMan : public AdMan {
 public:
  virtual bool hasRewardedVideo(int location, const AdParam* param) const = 0;

 protected:
  ~RewardedVideoMan() = default;
};

}  // namespace tav
