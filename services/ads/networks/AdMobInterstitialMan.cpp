/*
 * Ties the AdMob helper to the common ad interface: load results come in through a listener, and
 * requests go out with the ad unit id from the record.
 */
#include "services/ads/networks/AdMobInterstitialMan.h"

#include "services/ads/networks/AdMobInterstitialHelper.h"

namespace tav {
namespace {

AdMobInterstitialHelper* helper() { return AdMobInterstitialHelper::getInstance(); }

}  // namespace

void AdMobInterstitialMan::init() {
  // Listening comes first, so that a result raised during or after the start already has a
  // listener.
  reportLoadResults(helper(), kEventTypeOnFinishLoadAd);
  helper()->init();
}

void AdMobInterstitialMan::loadAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->loadAd(location, own->adUnitId);
}

void AdMobInterstitialMan::showAd(int location, const AdParam* param) {
  if (const auto* own = ownParam(param)) helper()->showAd(location, own->adUnitId);
}

void AdMobInterstitialMan::addTestDeviceId(const std::string& deviceId) { helper()->addTestDeviceId(deviceId); }

}  // namespace tav
