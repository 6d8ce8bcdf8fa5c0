#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"
#include "services/ads/AdConfig.h"

namespace tav {

/// A rewarded video is loaded and may be offered.
inline constexpr char kEventTypeEnableRewardedVideo[] = "kEventTypeEnableRewardedVideo";
/// A rewarded video starts showing.
inline constexpr char kEventTypeWatchRewardedVideo[] = "kEventTypeWatchRewardedVideo";
/// A rewarded video was watched to the end; the listener grants `rewardedVideoReward`.
inline constexpr char kEventTypeCompleteRewardedVideo[] = "kEventTypeCompleteRewardedVideo";

/// Decides when ads are shown, from the server's rules and what the game reports of the player. Interstitials run on
/// a repeating timer; the rewarded video waits behind a cool-down, whether interstitials are on or not.
/// Main thread only.
class AdLogicMan : public WEventDispatcher {
 public:
  static AdLogicMan* getInstance();

  /// The first rules of a run win. The ad locations must have been configured before.
  void setConfig(const AdLogicConfig& config);
  const AdLogicConfig& getConfig() const { return _config; }

  void onLaunch();
  /// `purchased` is the measure that is held against `purchaseVirtualCurrencyToDisableAd`.
  void onFinishLoading(int level, int64_t purchased);
  void onEnterPlaying();
  void onExitPlaying();
  void onLevelUp(int level);
  void onPurchase(int64_t purchased);
  void onAppEnterForeground();

  void showAd(int location);
  void loadAd(int location);

  bool isAdLocationEnabled(int location) const;
  bool isAdPermanentDisabled() const;
  bool isAdTemporaryDisabled() const;
  bool isRewardedVideoReady() const;

 private:
  friend class engine::Immortal<AdLogicMan>;
  AdLogicMan() = default;

  void checkEnableAd();
  void enableAd(bool enable, bool resetCount);
  void scheduleAd(bool on);
  /// In seconds; none when the rules give no usable interval.
  std::optional<int> getScheduleAdInterval() const;
  void onScheduleAdLoadedSuccess(WEvent* event);
  void doShowAd(int location, bool forceDelay, bool rewarded);
  void scheduleDelayShowAd(bool on, int location, float seconds);
  void preloadAd();

  void startRewardedVideo();
  void scheduleRewardedVideoInterval(int seconds);
  void endRewardedVideoInterval();

  AdLogicConfig _config;
  bool _configured = false;
  bool _hasScheduleLocation = false;
  bool _adEnabled = false;
  bool _rewardedVideoIntervalElapsed = false;
  /// Selects the interval list. It grows once for each loaded ad, so firings with nothing to show do not count.
  size_t _shownCount = 0;
  size_t _showCountLimit = 0;
  int _playerLevel = 0;
  int64_t _purchasedVirtualCurrency = 0;
  bool _playing = false;
};

}  // namespace tav
