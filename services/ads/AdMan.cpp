/*
 * Keeps the process-wide tables of networks and ad locations and routes calls between them.
 * Requests go by location id to its `AdLocationMan`, which picks a network; the network's results
 * return through the static callbacks to the same location. Networks and supported locations must
 * be registered before `addAdLocationConfig` runs, because it drops unsupported locations and
 * `init` drops unknown networks.
 */
#include "services/ads/AdMan.h"

#include "services/ads/AdLocationMan.h"

namespace tav {

std::map<int, AdMan*> AdMan::_supportedAdMans;
std::set<int> AdMan::_supportedAdLocations;
WEventDispatcher AdMan::_ed;
std::map<int, std::unique_ptr<AdLocationMan>> AdMan::_locationMans;

AdMan* AdMan::getSupportedAdMan(int platform) {
  const auto found = _supportedAdMans.find(platform);
  return found == _supportedAdMans.end() ? nullptr : found->second;
}

void AdMan::getSupportedAdPlatforms(std::set<int>& platforms) {
  // Adds to the caller's set without clearing it first.
  for (const auto& [platform, man] : _supportedAdMans) platforms.insert(platform);
}

void AdMan::setAdPlatformConfig(int platform, const AdPlatformConfig* config) {
  if (AdMan* man = getSupportedAdMan(platform)) man->setAdPlatformConfig(config);
}

void AdMan::addAdLocationConfig(const AdLocationConfig* config) {
  const int location = config->adLocation;
  if (!_supportedAdLocations.contains(location) || _locationMans.contains(location)) return;
  auto locationMan = std::make_unique<AdLocationMan>();
  locationMan->init(config);
  // The map owns the manager through a pointer, so its address stays the same as further locations
  // are added, and listeners and callers can rely on it.
  _locationMans[location] = std::move(locationMan);
}

AdLocationMan* AdMan::getAdLocationMan(int location) {
  const auto found = _locationMans.find(location);
  return found == _locationMans.end() ? nullptr : found->second.get();
}

void AdMan::loadAd(int location) {
  if (AdLocationMan* locationMan = getAdLocationMan(location)) locationMan->loadAd();
}

void AdMan::showAd(int location) {
  if (AdLocationMan* locationMan = getAdLocationMan(location)) locationMan->showAd();
}

bool AdMan::hasRewardedVideo(int location) {
  const AdLocationMan* locationMan = getAdLocationMan(location);
  return locationMan && locationMan->hasRewardedVideo();
}

void AdMan::onFinishLoadAd(bool success, int location, AdMan* man) {
  // `man` is passed along so that the location can tell whether the result is from the network it
  // is waiting for.
  if (AdLocationMan* locationMan = getAdLocationMan(location)) locationMan->onFinishLoadAd(success, man);
}

void AdMan::onCompleteRewardedVideo(int location, AdMan* man, int amount) {
  if (AdLocationMan* locationMan = getAdLocationMan(location)) locationMan->onCompleteRewardedVideo(man, amount);
}

}  // namespace tav
