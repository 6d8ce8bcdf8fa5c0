/*
 * Prepares the ad networks and builds location records for the ad tests. The constructor enters
 * the network singletons into AdMan's static tables; a test then adds locations with addLocation()
 * and drives them through AdMan. A map from platform number to rank describes a location, and the
 * Java part of ServiceTest records the resulting calls.
 */
#pragma once

#include <map>

#include "services/ads/AdLocationMan.h"
#include "services/ads/networks/AdMobInterstitialMan.h"
#include "services/ads/networks/AmazonAdsInterstitialMan.h"
#include "services/ads/networks/ChartboostMans.h"
#include "services/ads/networks/MoPubMans.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/EventLog.h"

namespace tav {

/// All seven networks, and support for the locations 1 to 3.
class AdTest : public test::ServiceTest {
 protected:
  AdTest() {
    const std::initializer_list<AdMan*> networks = {
        AdMobInterstitialMan::getInstance(),      AmazonAdsInterstitialMan::getInstance(),
        ChartboostInterstitialMan::getInstance(), ChartboostRewardedVideoMan::getInstance(),
        ChartboostMoreAppsMan::getInstance(),     MoPubInterstitialMan::getInstance(),
        MoPubRewardedVideoMan::getInstance()};
    for (AdMan* network : networks) {
      AdMan::_supportedAdMans[network->getAdPlatform()] = network;
      network->init();
    }
    AdMan::_supportedAdLocations = {1, 2, 3};
  }

  static AdLocationConfig locationConfig(int location, const std::map<int, int>& ranks, AdChooseAlgo algo) {
    AdLocationConfig config;
    config.adLocation = location;
    config.adChooseAlgo = algo;
    // A rank is a priority or a weight, depending on algo.
    config.algoParams = ranks;
    for (const auto& [platform, rank] : ranks) {
      // One text serves all platforms: it holds the members of the different networks, which is
      // why unit, spot or phone turns up in the expected calls.
      config.adParams[platform] =
          R"({"adUnitId": "unit", "cbLocation": "spot", "adUnitIdForPhone": "phone", "adUnitIdForTablet": "tablet"})";
    }
    return config;
  }

  AdLocationMan* addLocation(int location, const std::map<int, int>& ranks,
                             AdChooseAlgo algo = AdChooseAlgo::kPriority) {
    const AdLocationConfig config = locationConfig(location, ranks, algo);
    AdMan::addAdLocationConfig(&config);
    // Empties the list, so a test's expected calls begin with its own first step.
    java.clearCalls();
    // Null for a location that AdMan doesn't support, such as 4.
    return AdMan::getAdLocationMan(location);
  }
};

}  // namespace tav
