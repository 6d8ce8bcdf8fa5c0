/*
 * Tests the single networks behind the locations: the Java calls for loading and showing, the
 * events that come back, the start with keys, and the handling of parameter records of the wrong
 * type. The first test goes through AdMan and a location, as the game does; the others mostly call
 * the network singletons directly. The expected lists are exact, so an additional Java call fails
 * a test as well.
 */
#include "platform/engine/app/Director.h"
#include "services/ads/networks/AdWordsHelper.h"
#include "services/ads/networks/AppLovinHelper.h"
#include "tests/services/ads/AdTest.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AdNetworkTest = AdTest;

TEST_F(AdNetworkTest, EachNetworkLoadsShowsAndReportsBack) {
  struct Network {
    int platform;
    Calls calls;
    bool rewards = false;
  };
  const std::vector<Network> networks = {
      {1, {"AdMob.loadAd(11, unit)", "AdMob.showAd(11, unit)"}},
      {2, {"AmazonAds.loadAd(12)", "AmazonAds.showAd(12)"}},
      {3, {"Chartboost.cacheInterstitial(13, spot)", "Chartboost.showInterstitial(13, spot)"}},
      {4,
       {"Chartboost.cacheRewardedVideo(14, spot)", "Chartboost.hasRewardedVideo(14, spot)",
        "Chartboost.showRewardedVideo(14, spot)"},
       true},
      {5, {"Chartboost.cacheMoreApps(15, spot)", "Chartboost.showMoreApps(15, spot)"}},
      {6, {"MoPub.loadInterstitial(16, phone)", "MoPub.showInterstitial(16, phone)"}},
      {7,
       {"MoPub.loadRewardedVideo(17, phone)", "MoPub.hasRewardedVideo(17, phone)",
        "MoPub.showRewardedVideo(17, phone)"},
       true},
  };
  for (const Network& network : networks) {
    SCOPED_TRACE(network.platform);
    const int location = 10 + network.platform;
    // The fixture supports only the locations 1 to 3; 11 to 17 are added here, one for each
    // network, so that no row meets the state of another.
    AdMan::_supportedAdLocations.insert(location);
    test::EventLog events(addLocation(location, {{network.platform, 1}}),
                          {kEventTypeAdLocationLoadAdSuccess, kEventTypeAdLocationCompleteRewardedVideo});

    AdMan::loadAd(location);
    java.settle();
    EXPECT_THAT(events.take(), ElementsAre(kEventTypeAdLocationLoadAdSuccess));
    EXPECT_EQ(AdMan::hasRewardedVideo(location), network.rewards);
    AdMan::showAd(location);
    // After the show nothing is loaded at the location, and it says so without asking Java again:
    // the rows 4 and 7 list hasRewardedVideo only once.
    EXPECT_FALSE(AdMan::hasRewardedVideo(location));
    // Besides returning the calls, this settles the Java part, which brings in the end of the
    // video before the events are counted below.
    EXPECT_EQ(takeCalls(), network.calls);
    EXPECT_EQ(events.take().size(), network.rewards ? 1U : 0U);
  }
}

TEST_F(AdNetworkTest, StartUpAndSettingsReachJava) {
  AmazonAdsInterstitialConfig amazonKeys;
  amazonKeys.appKey = "secret";
  ChartboostConfig chartboostKeys;
  chartboostKeys.appId = "first";
  chartboostKeys.appSignature = "secret";

  AdMan::setAdPlatformConfig(AdPlatform::kAmazonAdsInterstitial, &amazonKeys);
  AdMan::setAdPlatformConfig(AdPlatform::kChartboostMoreApps, &chartboostKeys);
  // Chartboost keeps the keys of its first start; this second one makes no Java call.
  ChartboostHelper::getInstance()->init("second", "secret");
  AdMobInterstitialMan::getInstance()->addTestDeviceId("device");
  auto* amazon = AmazonAdsInterstitialMan::getInstance();
  amazon->enableDebug(true);
  amazon->enableGeoLocation(false);
  amazon->setFloorPrice(0.5F);
  amazon->setAdvancedOption("key", "value");
  AppLovinHelper::init();
  AdWordsHelper::reportConversion("secret", "label", "1.00", true);

  // The first two calls stem from the AdTest constructor. Amazon Ads and Chartboost make none
  // there and start when their keys arrive. MoPub.init() comes once for its two networks.
  EXPECT_THAT(takeCalls(), ElementsAre("AdMob.init()", "MoPub.init()", "AmazonAds.init(secret)",
                                       "Chartboost.init(first, secret)", "AdMob.addTestDeviceId(device)",
                                       "AmazonAds.enableDebug(true)", "AmazonAds.enableGeoLocation(false)",
                                       "AmazonAds.setFloorPrice(0.5)", "AmazonAds.setAdvancedOption(key, value)",
                                       "AppLovin.init()", "AdWords.reportConversion(secret, label, 1.00, true)"));
  EXPECT_FALSE(log.contains("secret"));
}

TEST_F(AdNetworkTest, DropsTheRecordsOfAnotherNetwork) {
  const AmazonAdsInterstitialConfig amazonKeys;
  const ChartboostConfig chartboostKeys;
  const MoPubParam moPubParam;
  // Removes the init calls of the fixture, which would spoil the empty list at the end.
  java.clearCalls();

  AdMan::setAdPlatformConfig(AdPlatform::kAmazonAdsInterstitial, &chartboostKeys);
  AdMan::setAdPlatformConfig(AdPlatform::kChartboostInterstitial, &amazonKeys);
  AdMobInterstitialMan::getInstance()->loadAd(1, &moPubParam);
  MoPubInterstitialMan::getInstance()->showAd(1, nullptr);
  EXPECT_FALSE(ChartboostRewardedVideoMan::getInstance()->hasRewardedVideo(2, &moPubParam));
  EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(AdNetworkTest, MoPubTakesTheUnitOfTheScreenClass) {
  MoPubParam param;
  param.adUnitIdForPhone = "phone";
  param.adUnitIdForTablet = "tablet";
  // Shape decides, not the number of pixels: 768 x 1024 has fewer pixels than 1280 x 720 and still
  // counts as a tablet. Both tablets are 4:3, one lying and one upright; 16:9 and the square count
  // as phones.
  const std::vector<std::pair<engine::Size, std::string>> screens = {
      {{2048, 1536}, "tablet"}, {{768, 1024}, "tablet"}, {{1280, 720}, "phone"}, {{1000, 1000}, "phone"}};
  for (const auto& [pixels, unit] : screens) {
    engine::Director::getInstance()->view().frameSize = pixels;
    MoPubInterstitialMan::getInstance()->init();
    MoPubInterstitialMan::getInstance()->loadAd(1, &param);
    // The prefix limits the check to loads, so calls made by init() don't matter.
    EXPECT_THAT(takeCalls("MoPub.load"), ElementsAre("MoPub.loadInterstitial(1, " + unit + ")"));
  }
}

}  // namespace
}  // namespace tav
