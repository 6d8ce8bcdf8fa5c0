/*
 * Serves MoPub interstitials and rewarded videos by choosing between a phone and a tablet ad unit
 * id and passing the request to the shared helper. Each manager measures the screen in init and
 * reuses the answer, so its later requests for one record use the same id.
 */
#include "services/ads/networks/MoPubMans.h"

#include <algorithm>

#include "platform/engine/app/Director.h"
#include "services/ads/networks/MoPubHelper.h"

namespace tav {
namespace {

MoPubHelper* helper() { return MoPubHelper::getInstance(); }

bool isTablet() {
  constexpr float kLongSide = 1024;
  constexpr float kShortSide = 768;
  const engine::Size pixels = engine::Director::getInstance()->view().frameSize;
  // Both sides must reach their limit, in either orientation: 768 x 1024 counts as a tablet, while
  // 1920 x 720 does not, since its short side is below 768.
  return std::max(pixels.width, pixels.height) >= kLongSide && std::min(pixels.width, pixels.height) >= kShortSide;
}

// The result refers into param, so it is valid only while that record lives.
const std::string& adUnitId(const MoPubParam& param, bool tablet) {
  return tablet ? param.adUnitIdForTablet : param.adUnitIdForPhone;
}

}  // namespace

void MoPubInterstitialMan::init() {
  reportLoadResults(helper(), kEventTypeOnFinishLoadInterstitial);
  _tablet = isTablet();
  helper()->init();
}

void MoPubInterstitialMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->loadInterstitial(location, adUnitId(*own, _tablet));
}

void MoPubInterstitialMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showInterstitial(location, adUnitId(*own, _tablet));
}

void MoPubRewardedVideoMan::init() {
  reportLoadResults(helper(), kEventTypeOnFinishLoadRewardedVideo);
  reportCompletedVideos(helper());
  // The network is not started here; the interstitial manager's init does that on the shared
  // helper.
  _tablet = isTablet();
}

void MoPubRewardedVideoMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->loadRewardedVideo(location, adUnitId(*own, _tablet));
}

void MoPubRewardedVideoMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showRewardedVideo(location, adUnitId(*own, _tablet));
}

bool MoPubRewardedVideoMan::hasRewardedVideo(int location, const AdParam* param) const {
  const auto* own = ownParam(param);
  return own && helper()->hasRewardedVideo(location, adUnitId(*own, _tablet));
}

}  // namespace tav
