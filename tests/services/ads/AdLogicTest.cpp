/*
 * Tests the rules that decide when an ad runs: level, purchases, playing, return to the
 * foreground, interval lists and the cool-down of the rewarded video. Game time moves only when a
 * test updates the Director in steps of a tenth of a second, so delays are counted and not waited
 * for. A test fills in rules first and then calls start(), which hands them over; after that it
 * sends game events to AdLogicMan and counts the steps until a Java call appears.
 */
#include <cmath>
#include <optional>

#include "core/util/Random.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdLogicMan.h"
#include "tests/services/ads/AdTest.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kStep = 0.1F;
constexpr int kScheduled = 3;

ScheduleAdInterval interval(int min, int max, int prob = 1) {
  ScheduleAdInterval choice;
  choice.minInterval = min;
  choice.maxInterval = max;
  choice.prob = prob;
  return choice;
}

/// Amazon Ads serves the exit from a machine, Chartboost the video and AdMob the timer.
class AdLogicTest : public AdTest {
 protected:
  AdLogicTest() {
    Random::seed(1);
    addLocation(AdLocation::kExitPlaying, {{AdPlatform::kAmazonAdsInterstitial, 1}});
    addLocation(AdLocation::kRewardedVideo, {{AdPlatform::kChartboostRewardedVideo, 1}});
    addLocation(kScheduled, {{AdPlatform::kAdMobInterstitial, 1}});
    rules.showAdWhenLaunch = true;
    rules.scheduleAdLocation = kScheduled;
    rules.scheduleAdIntervals = {{interval(60, 60)}};
  }

  void start(int level = 1) {
    ads->onLaunch();
    ads->setConfig(rules);
    ads->onFinishLoading(level, 0);
    java.settle();
  }

  // Settling after the tick brings in the answers of the Java part before the next one, so a load
  // costs no extra game time.
  void step() {
    engine::Director::getInstance()->update(kStep);
    java.settle();
  }

  void pass(float seconds) {
    // Rounds because the quotient of two floats can land just below a whole number, and cutting it
    // off would lose a step.
    for (long steps = std::lround(seconds / kStep); steps > 0; --steps) step();
  }

  /// The tenths of a second until the next call that begins with `call`; none within 200 s.
  std::optional<int> tenthsUntil(std::string_view call = "AdMob.showAd") {
    // Drops earlier calls, so only a show from now on counts. A result of 600 means 60 s.
    java.clearCalls();
    for (int tenths = 1; tenths <= 2000; ++tenths) {
      step();
      if (!java.calls(call).empty()) return tenths;
    }
    return std::nullopt;
  }

  AdLogicMan* ads = AdLogicMan::getInstance();
  AdLogicConfig rules;
  test::EventLog videoEvents{
      ads, {kEventTypeEnableRewardedVideo, kEventTypeWatchRewardedVideo, kEventTypeCompleteRewardedVideo}};
};

TEST_F(AdLogicTest, RunsFromTheLevelUntilAPurchase) {
  rules.enableAdAtLevel = 5;
  rules.purchaseVirtualCurrencyToDisableAd = 100;
  EXPECT_TRUE(ads->isAdPermanentDisabled());
  start(4);
  // A second record has no effect: with this empty one in force, the 60 s timer below couldn't
  // run.
  ads->setConfig({});
  EXPECT_EQ(tenthsUntil(), std::nullopt);

  ads->onLevelUp(5);
  ads->onPurchase(99);
  EXPECT_FALSE(ads->isAdPermanentDisabled());
  EXPECT_EQ(tenthsUntil(), 600);

  ads->onPurchase(100);
  EXPECT_TRUE(ads->isAdPermanentDisabled());
  EXPECT_EQ(tenthsUntil(), std::nullopt);
}

TEST_F(AdLogicTest, WaitsForTheNextChangeUnlessAdsRunAtLaunch) {
  rules.showAdWhenLaunch = false;
  start();
  EXPECT_EQ(tenthsUntil(), std::nullopt);
  // The rules set no purchase limit, so this purchase doesn't switch ads off; it is the change
  // that starts the timer.
  ads->onPurchase(1000);
  EXPECT_EQ(tenthsUntil(), 600);
}

TEST_F(AdLogicTest, MovesThroughTheIntervalListsOnlyWithLoadedAds) {
  rules.scheduleAdIntervals = {{interval(25, 25)}, {interval(5, 5, 0), interval(40, 40)}, {interval(70, 80)}};
  java.fail("AdMob.loadAd");
  start();
  // The firings at 25 s and 50 s find no loaded ad and don't move on to the second list. Loading
  // works again from 55 s, so the firing at 75 s shows its ad, 20 s or 200 tenths later. The
  // second list then gives 40 s, as its 5 s entry has prob 0, and the last list repeats with 70 to
  // 80 s.
  pass(55);
  java.fail("AdMob.loadAd", false);

  EXPECT_EQ(tenthsUntil(), 200) << "the preload at 60 s serves the third firing of the first list";
  EXPECT_EQ(tenthsUntil(), 400);
  for (int show = 0; show < 3; ++show) EXPECT_NEAR(tenthsUntil().value_or(0), 750, 50);
}

TEST_F(AdLogicTest, PlayingStopsTheTimerAndAPendingShow) {
  rules.disableAdWhenPlaying = true;
  rules.maxDelayWhenShowAd = 1;
  start();
  // Still waits for its delay when playing begins, and must not turn up later either.
  ads->showAd(kScheduled);
  ads->onEnterPlaying();
  EXPECT_FALSE(ads->isAdLocationEnabled(kScheduled));
  EXPECT_EQ(tenthsUntil(), std::nullopt);

  ads->onExitPlaying();
  ads->showAd(AdLocation::kExitPlaying);
  EXPECT_EQ(tenthsUntil("AmazonAds.showAd"), 1);
  EXPECT_EQ(tenthsUntil(), 600);
}

TEST_F(AdLogicTest, DelaysAShowByUpToTheMaximum) {
  rules.maxDelayWhenShowAd = 4;
  start();
  std::set<int> delays;
  for (int show = 0; show < 40; ++show) {
    ads->showAd(AdLocation::kExitPlaying);
    delays.insert(tenthsUntil("AmazonAds.showAd").value_or(0));
  }
  // The maximum counts in tenths of a second. Forty draws from the fixed seed reach all four
  // values; a show that never came would add a 0.
  EXPECT_THAT(delays, ElementsAre(1, 2, 3, 4));
}

TEST_F(AdLogicTest, ShowsShortlyAfterTheReturnToTheForeground) {
  rules.showAdWhenEnterForeground = true;
  start();
  ads->onAppEnterForeground();
  EXPECT_EQ(tenthsUntil(), 1);
  // 1 + 599 = 600: the extra show leaves the running 60 s timer alone.
  EXPECT_EQ(tenthsUntil(), 599);
}

class UnusableIntervalTest : public AdLogicTest,
                             public testing::WithParamInterface<std::vector<std::vector<ScheduleAdInterval>>> {};

TEST_P(UnusableIntervalTest, LeavesTheTimerUnarmed) {
  rules.scheduleAdIntervals = GetParam();
  start();
  EXPECT_FALSE(engine::Director::getInstance()->scheduler().isScheduled(ads, "AdLogicMan::scheduleAd"));
  ads->showAd(kScheduled);
  // A show on request still works without a usable interval, and at once, since takeCalls() moves
  // no game time.
  EXPECT_THAT(takeCalls("AdMob.showAd"), ElementsAre("AdMob.showAd(3, unit)"));
}

INSTANTIATE_TEST_SUITE_P(Rules, UnusableIntervalTest,
                         testing::ValuesIn(std::vector<UnusableIntervalTest::ParamType>{
                             {}, {{}}, {{interval(0, 0)}}, {{interval(-9, -1)}}, {{interval(60, 30)}}}));

TEST_F(AdLogicTest, OffersTheVideoAfterEachCoolDownWhateverTheLevel) {
  rules.enableAdAtLevel = 99;
  rules.rewardedVideoReward = 500;
  rules.rewardedVideoLaunchDelay = 5;
  rules.rewardedVideoInterval = 30;
  start();

  // The first video waits for the launch delay of 5 s, the next one for the interval of 30 s after
  // the show. One step before the end, nothing may be offered yet.
  for (const float wait : {5.F, 30.F}) {
    pass(wait - kStep);
    EXPECT_FALSE(ads->isRewardedVideoReady());
    EXPECT_THAT(videoEvents.take(), IsEmpty());
    step();
    EXPECT_TRUE(ads->isRewardedVideoReady());

    ads->showAd(AdLocation::kRewardedVideo);
    java.settle();
    EXPECT_THAT(videoEvents.take(), ElementsAre(kEventTypeEnableRewardedVideo, kEventTypeWatchRewardedVideo,
                                                kEventTypeCompleteRewardedVideo));
  }
}

TEST_F(AdLogicTest, OffersALateVideoWhenItArrivesAndPaysOnlyForAFinishedOne) {
  rules.rewardedVideoReward = 500;
  rules.rewardedVideoInterval = 30;
  rules.scheduleAdLocation = AdLocation::kRewardedVideo;
  java.fail("Chartboost.cacheRewardedVideo");
  start();
  ads->showAd(AdLocation::kRewardedVideo);
  EXPECT_THAT(videoEvents.take(), IsEmpty());

  java.fail("Chartboost.cacheRewardedVideo", false);
  // The test makes no new request: the video loads within these 10 s and is offered by itself.
  pass(10);
  // With this failure, watching is reported but completion isn't, and completion is what a reward
  // depends on.
  java.fail("Chartboost.showRewardedVideo");
  ads->showAd(AdLocation::kRewardedVideo);
  java.settle();
  EXPECT_THAT(videoEvents.take(), ElementsAre(kEventTypeEnableRewardedVideo, kEventTypeWatchRewardedVideo));
}

TEST_F(AdLogicTest, NoRewardMeansNoVideo) {
  start();
  pass(30);
  // The calls made during start() are still in the list, so this covers the launch too: with no
  // reward set, Chartboost isn't asked at all.
  EXPECT_THAT(takeCalls("Chartboost"), IsEmpty());
  EXPECT_FALSE(ads->isRewardedVideoReady());
}

}  // namespace
}  // namespace tav
