/*
 * Maps the common ad interface onto ChartboostHelper for interstitials, rewarded videos and more
 * apps. Each init only subscribes its manager to the events of its own kind on the shared helper;
 * the network starts when keys reach the helper's own init. To load an ad here means to cache it,
 * and a request with a null or foreign record is dropped without a result event.
 */
#include "services/ads/networks/ChartboostMans.h"

namespace tav {
namespace {

ChartboostHelper* helper() { return ChartboostHelper::getInstance(); }

}  // namespace

void ChartboostInterstitialMan::init() { reportLoadResults(helper(), kEventTypeOnFinishCacheInterstitial); }

void ChartboostInterstitialMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->cacheInterstitial(location, own->cbLocation);
}

void ChartboostInterstitialMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showInterstitial(location, own->cbLocation);
}

void ChartboostRewardedVideoMan::init() {
  // Two separate reports are needed: the first tells whether a video was cached, the second
  // carries the reward.
  reportLoadResults(helper(), kEventTypeOnFinishCacheRewardedVideo);
  reportCompletedVideos(helper());
}

void ChartboostRewardedVideoMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->cacheRewardedVideo(location, own->cbLocation);
}

void ChartboostRewardedVideoMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showRewardedVideo(location, own->cbLocation);
}

bool ChartboostRewardedVideoMan::hasRewardedVideo(int location, const AdParam* param) const {
  const auto* own = ownParam(param);
  // The null test comes first, so a foreign record gives false and is never dereferenced.
  return own && helper()->hasRewardedVideo(location, own->cbLocation);
}

void ChartboostMoreAppsMan::init() { reportLoadResults(helper(), kEventTypeOnFinishCacheMoreApps); }

void ChartboostMoreAppsMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->cacheMoreApps(location, own->cbLocation);
}

void ChartboostMoreAppsMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showMoreApps(location, own->cbLocation);
}

}  // namespace tav
