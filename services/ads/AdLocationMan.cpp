/*
 * Picks one network per load for an ad location and remembers it in `_loadingAdMan` from the
 * request until the ad is shown or the load fails. `init` keeps the usable networks, and `loadAd`
 * starts a cycle in which each failure removes one network from the candidates until one succeeds
 * or none is left. Results come back through `onFinishLoadAd` and leave as events, first to the
 * location's own listeners and then to `AdMan::_ed`.
 */
#include "services/ads/AdLocationMan.h"

#include <algorithm>
#include <utility>

#include "core/stream/StreamCoder.h"
#include "core/util/Random.h"

namespace tav {

void AdLocationMan::init(const AdLocationConfig* config) {
  _loadingAdMan = nullptr;
  _adLocation = config->adLocation;
  _adChooseAlgo = config->adChooseAlgo;
  for (const auto& [platform, text] : config->adParams) {
    const auto rank = config->algoParams.find(platform);
    const AdMan* man = AdMan::getSupportedAdMan(platform);
    // The check for a rank below 1 must precede the cast to unsigned, where -1 would turn into the
    // largest weight of all.
    if (!man || rank == config->algoParams.end() || rank->second < 1) continue;

    std::unique_ptr<AdParam> param = man->createAdParam();
    if (!JsonStreamCoder::getDefaultInstance()->decode(text, *param)) continue;
    _algoParams[platform] = static_cast<uint32_t>(rank->second);
    _adParams[platform] = std::move(param);
  }
}

void AdLocationMan::loadAd() {
  if (_loadingAdMan) return;
  // A new cycle gives every network another chance, including those that failed in the last one.
  _failedAdPlatforms.clear();
  loadFromNextNetwork();
}

void AdLocationMan::showAd() {
  // The field is emptied before the network is called, so a `loadAd` that follows can start a new
  // cycle.
  if (AdMan* man = std::exchange(_loadingAdMan, nullptr)) man->showAd(_adLocation, getAdParam(man->getAdPlatform()));
}

bool AdLocationMan::hasRewardedVideo() const {
  const auto* man = dynamic_cast<const RewardedVideoMan*>(_loadingAdMan);
  return man && man->hasRewardedVideo(_adLocation, getAdParam(man->getAdPlatform()));
}

void AdLocationMan::onFinishLoadAd(bool success, AdMan* man) {
  // Ignores a result from a network that this location is not waiting for, such as one that
  // arrives after `showAd` emptied the field.
  if (man != _loadingAdMan) return;
  if (success) {
    // `_loadingAdMan` stays set on success, which marks the ad as waiting and keeps `loadAd` from
    // asking again.
    raise(AdLocationLoadAdSuccessEvent(_adLocation, man, getAdParam(man->getAdPlatform())));
    return;
  }
  _failedAdPlatforms.insert(man->getAdPlatform());
  if (!loadFromNextNetwork()) raise(AdLocationLoadAdFailedEvent(_adLocation));
}

void AdLocationMan::onCompleteRewardedVideo(AdMan* man, int amount) {
  raise(AdLocationCompleteRewardedVideoEvent(_adLocation, man, getAdParam(man->getAdPlatform()), amount));
}

std::map<int, uint32_t> AdLocationMan::candidates() const {
  std::map<int, uint32_t> remaining = _algoParams;
  for (const int platform : _failedAdPlatforms) remaining.erase(platform);
  return remaining;
}

AdMan* AdLocationMan::chooseAdMan() const {
  switch (_adChooseAlgo) {
    case AdChooseAlgo::kPriority: return AdMan::getSupportedAdMan(chooseAdPlatformByPriority());
    case AdChooseAlgo::kWeight: return AdMan::getSupportedAdMan(chooseAdPlatformByWeight());
    default: return nullptr;
  }
}

int AdLocationMan::chooseAdPlatformByPriority() const {
  // With priorities {1: 5, 2: 9, 6: 5}, network 2 is asked first, then 1, then 6.
  const auto priorities = candidates();
  // The first of equal maxima is taken, so a tie goes to the lowest platform id.
  const auto best = std::ranges::max_element(priorities, {}, [](const auto& entry) { return entry.second; });
  return best == priorities.end() ? AdPlatform::kNone : best->first;
}

int AdLocationMan::chooseAdPlatformByWeight() const {
  const auto weights = candidates();
  return weights.empty() ? AdPlatform::kNone : Random::i32RandomUniformSelect(weights)->first;
}

const AdParam* AdLocationMan::getAdParam(int platform) const {
  const auto found = _adParams.find(platform);
  return found == _adParams.end() ? nullptr : found->second.get();
}

bool AdLocationMan::loadFromNextNetwork() {
  // Set before the request goes out, so that a network answering from within its own `loadAd` is
  // still recognised by `onFinishLoadAd`.
  _loadingAdMan = chooseAdMan();
  if (!_loadingAdMan) return false;
  _loadingAdMan->loadAd(_adLocation, getAdParam(_loadingAdMan->getAdPlatform()));
  return true;
}

void AdLocationMan::raise(WEvent&& event) {
  // Both dispatches use the caller's temporary event, so a listener must not keep the pointer.
  dispatchEvent(&event);
  AdMan::_ed.dispatchEvent(&event);
}

}  // namespace tav
