/*
 * Starts AppLovin through a single bridge call, which reports nothing back to the caller.
 */
#include "services/ads/networks/AppLovinHelper.h"

#include "services/ads/networks/AdBridges.h"

namespace tav {
namespace {

struct AndroidAppLovinHelper {
  static void init() { tav_android_applovin_init(); }
};

}  // namespace

void AppLovinHelper::init() { AndroidAppLovinHelper::init(); }

}  // namespace tav
