/*
 * Turns player progress, purchases and app state into a single on/off state for interstitials, and
 * drives the timers that show them. The `on...` methods store what the game reports and call
 * `checkEnableAd`, and `enableAd` starts or stops the timers when the state changes. Each firing
 * goes through `showAd`, which counts the show, draws the next interval and hands over to
 * `doShowAd`. The rewarded video follows its own path: a cool-down timer and the load events
 * together decide when it is offered.
 */
#include "services/ads/AdLogicMan.h"

#include <algorithm>
#include <vector>

#include "core/util/Random.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdLocationMan.h"

namespace tav {
namespace {

constexpr char kScheduleTimer[] = "AdLogicMan::scheduleAd";
constexpr char kDelayTimer[] = "AdLogicMan::scheduleDelayShowAd";
constexpr char kRewardedVideoTimer[] = "AdLogicMan::scheduleRewardedVideoInterval";
constexpr char kPreloadTimer[] = "AdLogicMan::preloadAd";

constexpr float kPreloadSeconds = 10;
constexpr float kDelayStepSeconds = 0.1F;

engine::Scheduler& scheduler() { return engine::Director::getInstance()->scheduler(); }

// The order matters: a location ignores `loadAd` while it still holds a network, and `showAd` is
// what releases it.
void showAndReload(int location) {
  AdMan::showAd(location);
  AdMan::loadAd(location);
}

}  // namespace

AdLogicMan* AdLogicMan::getInstance() {
  static engine::Immortal<AdLogicMan> instance;
  return instance.get();
}

void AdLogicMan::setConfig(const AdLogicConfig& config) {
  if (_configured) return;
  _configured = true;
  _config = config;
  // The listener is attached only if the location already has its manager; otherwise
  // `_hasScheduleLocation` stays false and no interstitial timer is started.
  if (AdLocationMan* scheduled = AdMan::getAdLocationMan(_config.scheduleAdLocation)) {
    _hasScheduleLocation = true;
    scheduled->addEventListener(kEventTypeAdLocationLoadAdSuccess, this,
                                [this](WEvent* event) { onScheduleAdLoadedSuccess(event); });
  }
  preloadAd();
}

void AdLogicMan::onLaunch() { enableAd(false, false); }

void AdLogicMan::onFinishLoading(int level, int64_t purchased) {
  _playerLevel = level;
  _purchasedVirtualCurrency = purchased;
  if (_config.showAdWhenLaunch) {
    checkEnableAd();
  } else {
    // Interstitials stay off here until a later report, such as entering or leaving play, calls
    // `checkEnableAd`.
    enableAd(false, false);
  }
  startRewardedVideo();
  preloadAd();
  // Repeats the preload so that a location whose networks all failed is tried again; locations
  // that are loading or hold an ad ignore the call.
  scheduler().schedule(this, kPreloadTimer, kPreloadSeconds, [this] { preloadAd(); });
}

void AdLogicMan::onEnterPlaying() {
  _playing = true;
  checkEnableAd();
}

void AdLogicMan::onExitPlaying() {
  _playing = false;
  checkEnableAd();
}

void AdLogicMan::onLevelUp(int level) {
  _playerLevel = level;
  checkEnableAd();
}

void AdLogicMan::onPurchase(int64_t purchased) {
  _purchasedVirtualCurrency = purchased;
  checkEnableAd();
}

void AdLogicMan::onAppEnterForeground() {
  if (_adEnabled && _hasScheduleLocation && _config.showAdWhenEnterForeground) {
    // Goes past `showAd`, so this show neither advances the count nor draws a new interval. The
    // forced delay puts at least one step of 0.1 seconds before it.
    doShowAd(_config.scheduleAdLocation, /*forceDelay=*/true, /*rewarded=*/false);
  }
}

void AdLogicMan::showAd(int location) {
  const bool rewarded = location == AdLocation::kRewardedVideo;
  if (rewarded) {
    // Leaving here when no video is loaded keeps the cool-down from restarting for nothing.
    if (!AdMan::hasRewardedVideo(location)) return;
    scheduleRewardedVideoInterval(_config.rewardedVideoInterval);
    dispatchEvent(kEventTypeWatchRewardedVideo);
  } else if (!_adEnabled) {
    return;
  }
  if (_hasScheduleLocation && location == _config.scheduleAdLocation) {
    // The count moves before `scheduleAd`, which picks the interval list by it. From count 0 and
    // limit 1, the first firing makes it 1; a second firing with no newly loaded ad leaves it at
    // 1.
    if (_shownCount < _showCountLimit) ++_shownCount;
    if (_adEnabled) scheduleAd(true);
  }
  doShowAd(location, /*forceDelay=*/false, rewarded);
}

void AdLogicMan::loadAd(int location) { AdMan::loadAd(location); }

bool AdLogicMan::isAdLocationEnabled(int location) const { return _adEnabled && AdMan::getAdLocationMan(location); }

bool AdLogicMan::isAdPermanentDisabled() const {
  const int64_t threshold = _config.purchaseVirtualCurrencyToDisableAd;
  // The threshold itself counts as reached: with 500 set, 499 keeps ads on and 500 turns them off.
  const bool boughtOff = threshold > 0 && _purchasedVirtualCurrency >= threshold;
  return !_configured || _playerLevel < _config.enableAdAtLevel || boughtOff;
}

bool AdLogicMan::isAdTemporaryDisabled() const { return _config.disableAdWhenPlaying && _playing; }

bool AdLogicMan::isRewardedVideoReady() const {
  return _rewardedVideoIntervalElapsed && AdMan::hasRewardedVideo(AdLocation::kRewardedVideo);
}

void AdLogicMan::checkEnableAd() { enableAd(!isAdPermanentDisabled() && !isAdTemporaryDisabled(), false); }

void AdLogicMan::enableAd(bool enable, bool resetCount) {
  // Acting only on a change keeps repeated reports, such as several level-ups, from restarting the
  // running interval.
  if (enable == _adEnabled) return;
  _adEnabled = enable;
  if (!enable) {
    scheduleAd(false);
    // A delayed show does not check `_adEnabled` when it fires, so it has to be cancelled here.
    // The rewarded video's cool-down is left running.
    scheduleDelayShowAd(false, 0, 0);
    return;
  }
  if (_hasScheduleLocation) {
    AdMan::loadAd(_config.scheduleAdLocation);
    scheduleAd(true);
  }
  if (resetCount) _shownCount = _showCountLimit = 0;
  preloadAd();
}

void AdLogicMan::scheduleAd(bool on) {
  // No usable interval is treated like switching off: the timer is removed.
  const std::optional<int> seconds = on ? getScheduleAdInterval() : std::nullopt;
  if (!seconds) {
    scheduler().unschedule(this, kScheduleTimer);
    return;
  }
  scheduler().schedule(this, kScheduleTimer, static_cast<float>(*seconds),
                       [this] { showAd(_config.scheduleAdLocation); });
}

std::optional<int> AdLogicMan::getScheduleAdInterval() const {
  const auto& lists = _config.scheduleAdIntervals;
  if (lists.empty()) return std::nullopt;
  // With three lists, counts 0, 1 and 2 use lists 0, 1 and 2, and count 7 still uses list 2.
  const std::vector<ScheduleAdInterval>& choices = lists[std::min(_shownCount, lists.size() - 1)];
  if (choices.empty()) return std::nullopt;

  std::vector<uint32_t> weights;
  // Weights are unsigned, so a negative `prob` is raised to 0 first instead of wrapping to a huge
  // weight.
  for (const ScheduleAdInterval& choice : choices) weights.push_back(std::max(choice.prob, 0));
  const ScheduleAdInterval& chosen = choices[Random::i32RandomUniformSelect(weights)];
  if (chosen.minInterval > chosen.maxInterval) return std::nullopt;

  // An interval of nothing would show an ad in every frame.
  const auto seconds = static_cast<int>(Random::i32RandomUniform(chosen.minInterval, chosen.maxInterval));
  if (seconds < 1) return std::nullopt;
  return seconds;
}

// Allows exactly one more counted show. After two counted shows the limit becomes 3, and a
// repeated success before the next show leaves it at 3.
void AdLogicMan::onScheduleAdLoadedSuccess(WEvent* /*event*/) { _showCountLimit = _shownCount + 1; }

void AdLogicMan::doShowAd(int location, bool forceDelay, bool rewarded) {
  const int maxSteps = _config.maxDelayWhenShowAd;
  if (rewarded || (maxSteps <= 0 && !forceDelay)) {
    showAndReload(location);
    return;
  }
  // A maximum of 5 with 3 steps drawn waits 0.3 seconds. A forced delay with a maximum of 0 takes
  // one step, 0.1 seconds.
  const auto steps = maxSteps > 1 ? Random::i64RandomUniform(1, maxSteps) : 1;
  scheduleDelayShowAd(true, location, kDelayStepSeconds * static_cast<float>(steps));
}

void AdLogicMan::scheduleDelayShowAd(bool on, int location, float seconds) {
  if (on) {
    scheduler().scheduleOnce(this, kDelayTimer, seconds, [location] { showAndReload(location); });
  } else {
    scheduler().unschedule(this, kDelayTimer);
  }
}

// Runs whether or not interstitials are enabled, so an ad can be waiting when they come on. The
// rewarded location is skipped in the loop because it is loaded only if a reward is configured.
void AdLogicMan::preloadAd() {
  for (const int location : AdMan::_supportedAdLocations) {
    if (location != AdLocation::kRewardedVideo) AdMan::loadAd(location);
  }
  if (_config.rewardedVideoReward > 0) AdMan::loadAd(AdLocation::kRewardedVideo);
}

void AdLogicMan::startRewardedVideo() {
  AdLocationMan* videos = AdMan::getAdLocationMan(AdLocation::kRewardedVideo);
  if (!videos) return;
  // The tag keeps this listener apart from the counting one, should the rules schedule this very location.
  videos->addEventListener(
      kEventTypeAdLocationLoadAdSuccess, this,
      [this](WEvent*) {
        // A video that loads during the cool-down is not announced here;
        // `endRewardedVideoInterval` announces it when the time is up.
        if (_rewardedVideoIntervalElapsed) dispatchEvent(kEventTypeEnableRewardedVideo);
      },
      "rewardedVideo");
  videos->addEventListener(kEventTypeAdLocationCompleteRewardedVideo, this,
                           [this](WEvent*) { dispatchEvent(kEventTypeCompleteRewardedVideo); });
  scheduleRewardedVideoInterval(_config.rewardedVideoLaunchDelay);
}

void AdLogicMan::scheduleRewardedVideoInterval(int seconds) {
  // Cleared before the reward check, so with no reward configured `isRewardedVideoReady` stays
  // false.
  _rewardedVideoIntervalElapsed = false;
  if (_config.rewardedVideoReward <= 0) return;
  if (seconds < 1) {
    endRewardedVideoInterval();
    return;
  }
  scheduler().scheduleOnce(this, kRewardedVideoTimer, static_cast<float>(seconds),
                           [this] { endRewardedVideoInterval(); });
}

void AdLogicMan::endRewardedVideoInterval() {
  _rewardedVideoIntervalElapsed = true;
  // If no video is loaded yet, nothing is sent now, and the load listener from
  // `startRewardedVideo` sends the event later.
  if (isRewardedVideoReady()) dispatchEvent(kEventTypeEnableRewardedVideo);
}

}  // namespace tav
