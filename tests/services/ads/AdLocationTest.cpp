/*
 * Tests how a location picks among its ad networks, by priority or by weight, and how it moves on
 * when one fails. Java calls are made to fail by name, and the recorded calls show which networks
 * were asked. The answer to a load arrives when the Java part settles, so settle() or takeCalls()
 * has to come between a load and the show that relies on it.
 */
#include "core/util/Random.h"
#include "tests/services/ads/AdTest.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AdLocationTest = AdTest;

TEST_F(AdLocationTest, FallsOverByPriorityAndStartsAfreshAfterTheLastFailure) {
  // Networks 3 and 6 tie at 5 and 3 is asked first; network 1 with its 2 comes last.
  AdLocationMan* location = addLocation(1, {{3, 5}, {6, 5}, {1, 2}});
  test::EventLog events(location, {kEventTypeAdLocationLoadAdSuccess, kEventTypeAdLocationLoadAdFailed});
  test::EventLog copies(&AdMan::_ed, {kEventTypeAdLocationLoadAdFailed});
  for (const char* load : {"Chartboost.cacheInterstitial", "MoPub.loadInterstitial", "AdMob.loadAd"}) java.fail(load);

  AdMan::loadAd(1);
  EXPECT_THAT(takeCalls(), ElementsAre("Chartboost.cacheInterstitial(1, spot)", "MoPub.loadInterstitial(1, phone)",
                                       "AdMob.loadAd(1, unit)"));
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeAdLocationLoadAdFailed));
  EXPECT_THAT(copies.take(), ElementsAre(kEventTypeAdLocationLoadAdFailed));

  java.fail("MoPub.loadInterstitial", false);
  AdMan::loadAd(1);
  EXPECT_THAT(takeCalls(), ElementsAre("Chartboost.cacheInterstitial(1, spot)", "MoPub.loadInterstitial(1, phone)"));
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeAdLocationLoadAdSuccess));

  // Chartboost reports success after MoPub has loaded; the show must still go to MoPub, and no
  // second event may follow.
  ChartboostHelper::getInstance()->onFinishCacheInterstitial(1, 1, "a stale answer");
  AdMan::showAd(1);
  EXPECT_THAT(takeCalls(), ElementsAre("MoPub.showInterstitial(1, phone)"));
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(AdLocationTest, AsksOnceUntilTheAdWasShown) {
  addLocation(1, {{1, 1}});
  // Nothing is loaded yet, so this show makes no call. The second load finds one under way and the
  // third a loaded ad; only the load after the show asks again, which gives the three calls below.
  AdMan::showAd(1);
  AdMan::loadAd(1);
  AdMan::loadAd(1);
  java.settle();
  AdMan::loadAd(1);
  AdMan::showAd(1);
  AdMan::showAd(1);
  AdMan::loadAd(1);
  EXPECT_THAT(takeCalls(), ElementsAre("AdMob.loadAd(1, unit)", "AdMob.showAd(1, unit)", "AdMob.loadAd(1, unit)"));
}

TEST_F(AdLocationTest, ChoosesByWeightAmongThoseThatHaveNotFailed) {
  constexpr int kCycles = 400;
  Random::seed(1);
  addLocation(2, {{4, 1}, {7, 3}}, AdChooseAlgo::kWeight);
  java.fail("MoPub.loadRewardedVideo");
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    AdMan::loadAd(2);
    java.settle();
    AdMan::showAd(2);
  }
  // MoPub has weight 3 of 4, so about 300 of the 400 first picks go to it, give or take 32. Its
  // load fails each time and Chartboost takes over, hence a Chartboost show in every cycle.
  EXPECT_NEAR(java.calls("MoPub.loadRewardedVideo").size(), kCycles * 0.75, kCycles * 0.08);
  EXPECT_EQ(java.calls("Chartboost.showRewardedVideo").size(), kCycles);
}

TEST_F(AdLocationTest, LeavesOutWhatCannotServe) {
  // Only network 2 stays usable: 1 has rank 0, 3 gets unreadable parameters, 6 loses its rank and
  // 99 is no known network.
  AdLocationConfig config = locationConfig(1, {{1, 0}, {2, 1}, {3, 9}, {6, 9}, {99, 9}}, AdChooseAlgo::kPriority);
  config.adParams[3] = "not JSON";
  config.algoParams.erase(6);
  AdMan::addAdLocationConfig(&config);
  // Location 1 is already set up, so this second record must not bring in network 5.
  addLocation(1, {{5, 1}});
  addLocation(3, {{1, 1}}, AdChooseAlgo{7});
  EXPECT_EQ(addLocation(4, {{1, 1}}), nullptr);

  // A loaded ad would end the search at Amazon Ads; the failure brings out any other network that
  // was kept by mistake.
  java.fail("AmazonAds.loadAd");
  for (const int location : {1, 3, 4}) AdMan::loadAd(location);
  EXPECT_THAT(takeCalls(), ElementsAre("AmazonAds.loadAd(1)"));
  EXPECT_FALSE(AdMan::hasRewardedVideo(4));
}

}  // namespace
}  // namespace tav
