/*
 * Checks the coins that reach the player outside of spins and purchases: the timed bonus, extra
 * fish, ratings, shares and the offer wall, together with timed buffs and the reminder for a full
 * bonus. Most tests set a start time in the game data relative to the server's time, move the
 * rig's clock or call the logic directly, and compare the balance. Timed payouts rest on the
 * server's clock, so a rig without a server must leave them untouched. Balances add up within a
 * test, so later expectations include earlier payouts.
 */
#include "core/net/loader/URLLoader.h"
#include "services/device/RateHelper.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/HttpServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;

TEST(Payouts, TheTimedBonusFillsEvenlyUpToItsFullAmount) {
  FlowRig rig({.server = R"({"serverConfig": {"levelBonusCoins": {"1": 100000}, "levelBonusInterval": {"0": 3600}}})"});
  rig.launchAs({.coins = 0});
  // After 900 of 3600 seconds a quarter of 100,000 is due. A longer wait is capped at the full
  // amount, and a start time in the future pays nothing instead of a negative sum.
  for (const auto& [ago, amount] : {std::pair(900, 25'000), {3600, 100'000}, {99'999, 100'000}, {0, 0}, {-5, 0}}) {
    const int64_t before = game().coins;
    game().bonusTimeV2 = game().serverTime() - ago;
    logic().collectBonus();
    EXPECT_EQ(game().coins - before, amount) << ago;
    // Each collection restarts the bonus at the current server time, even one that paid nothing.
    EXPECT_EQ(game().bonusTimeV2, game().serverTime());
  }
  // Tracked amounts are hundredths of the stored ones, so 25,000 appears as 250.00. The last
  // collection time is noon less 900 seconds, hence 11:45.
  EXPECT_EQ(rig.tracked("collectBonus").at(0),
            "{bonusCoin=250.00, coin=0.00, collectInterval=900, lastCollectHour=11, "
            "lastCollectMinute=45, lastCollectWDay=2, level=1}");
}

TEST(Payouts, AnExtraFishPaysOnceAndWaitsForTheCollection) {
  FlowRig rig({.server = "{}"});
  rig.launchAs({.coins = 0});
  EventLog outputs(EventMan::getInstance(), {kEventTypeExtraFishOutput});
  constexpr int kUnknownSpecies = 99;
  // The unknown species has been due since second 1, so it would pay at once if species were not
  // checked. The single event and the 11,000 below both belong to fish 2.
  game().extraFish = {{2, game().serverTime()}, {kUnknownSpecies, 1}};

  // The checks close in on one hour: nothing at 3599 seconds, paid by 3601. The five hours that
  // follow add nothing, because the fish waits until its coins are collected.
  rig.skip(3597s);
  rig.run(2);
  EXPECT_EQ(game().fishCoin, 0);
  rig.run(2);
  rig.skip(5h);
  rig.run(2);
  EXPECT_EQ(game().fishCoin, 11'000);
  EXPECT_EQ(outputs.take().size(), 1U);

  logic().collectFishCoin();
  EXPECT_EQ(game().coins, 11'000);
  EXPECT_EQ(game().fishCoin + game().extraFishShowCoinCount, 0);
  // Collecting, not paying out, is what restarts the fish's hour.
  EXPECT_EQ(game().extraFish.at(2), game().serverTime());
}

TEST(Payouts, OnlyTimedBuffsRunOutWithTheClock) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  EventLog changes(EventMan::getInstance(), {kEventTypeBuffChanged});
  game().expBuff = {.itemId = 1, .startTime = game().serverTime(), .duration = 10, .multiply = 2};
  // This buff is measured in spins and has no start time or duration, so the clock must never end
  // it.
  game().winBuff = {.itemId = 2, .leftSpins = 3, .multiply = 2};
  const auto infos = [](bool timedOnly) {
    std::vector<BuffInfo> out;
    logic().collectBuffInfos(out, timedOnly);
    return out;
  };

  rig.run(9);
  // Nine of ten seconds are gone, leaving 1, and the list of timed buffs leaves out the one
  // counted in spins.
  EXPECT_THAT(infos(true), ElementsAre(BuffInfo{1, false, 1}));
  rig.run(3);
  // After 12 seconds the timed buff is gone, and its end is announced by a single event although
  // the check went on running.
  EXPECT_THAT(infos(false), ElementsAre(BuffInfo{2, true, 3}));
  EXPECT_EQ(changes.take().size(), 1U);
}

TEST(Payouts, NothingTimedMovesWithoutTheServersClock) {
  // Without a server overlay the game runs offline and has no server time.
  FlowRig rig;
  rig.launchGame();
  // These times lie far in the past by any real clock, so each check would act on them if it fell
  // back on the device's time or on zero.
  game().expBuff = {.itemId = 1, .startTime = 1, .duration = 1, .multiply = 2};
  game().extraFish = {{1, 0}, {2, -9999}};
  logic().checkTimeoutBuffs();
  logic().checkExtraFishOutput();
  logic().collectFishCoin();
  logic().onShareSuccess(nullptr);
  EXPECT_EQ(game().expBuff.itemId, 1);
  EXPECT_EQ(game().extraFish.at(1), 0);
  EXPECT_EQ(game().coins, 200'000);
}

TEST(Payouts, RatingPaysEveryTimeAndSharingOnceADay) {
  FlowRig rig({.server = R"({"serverConfig": {"rateRewardCoins": 500, "dailyFirstShareRewardCoins": 30}})"});
  rig.launchAs({.coins = 0});
  tav::RateHelper::getInstance()->onAttemptToRateApp();
  tav::RateHelper::getInstance()->onDeclineToRateApp();
  tav::RateHelper::getInstance()->onAttemptToRateApp();
  // Two attempts pay 500 each, and the refusal between them neither pays nor blocks the next one.
  EXPECT_EQ(game().coins, 1000);

  // The shares fall at 12:00, 23:00 and 01:00. The first and the last pay 30 each because the day
  // has changed between them, though less than 24 hours have passed.
  for (const auto wait : {0h, 11h, 2h}) {
    rig.skip(wait);
    logic().onShareSuccess(nullptr);
  }
  EXPECT_EQ(game().coins, 1060);
}

TEST(Payouts, TheOfferWallsTotalIsGrantedOnceTheServerAgrees) {
  HttpServer wall;
  FlowRig rig({.server = "{}"});
  rig.launchAs({.coins = 0});
  // Loads the answer from the wall's own server and hands the event to the logic, which then asks
  // the game server for the reward. It returns the whole balance, not the change.
  const auto check = [&](const std::string& answer) {
    wall.serve("/total", {.body = answer});
    tav::URLLoader loader;
    loader.addEventListener(tav::kEventTypeLoadComplete, &logic(),
                            [](tav::WEvent* event) { logic().onCheckTapjoyOfferWallReward(event); });
    loader.get(wall.url("/total"), "", 30, 0);
    rig.step();
    return game().coins;
  };
  // Text that is not JSON, a wrong shape, a missing or non-numeric total and a negative total must
  // all end without a payout.
  for (const char* useless : {"x", "[]", R"({"d": 5})", R"({"d": {"total": "5"}})", R"({"d": {"total": -5}})"}) {
    EXPECT_EQ(check(useless), 0) << useless;
  }
  EXPECT_EQ(check(R"({"d": {"total": 12}})"), 1200);
  rig.server().setAnswer(kC2STapjoyOfferWallReward, R"({"type": 22, "retcode": 1, "reward": 5})");
  // The wall reports 12 once more, but the game server now refuses with retcode 1, so the balance
  // stays at the 1200 granted before, despite the reward named in the answer.
  EXPECT_EQ(check(R"({"d": {"total": 12}})"), 1200);
}

TEST(Payouts, TheFirstReminderComesWhenTheBonusIsFullButNotWithinHalfAnHour) {
  FlowRig rig({.server = R"({"serverConfig": {"levelBonusInterval": {"0": 3600}}})"});
  rig.launchGame();
  // With 600 of 3600 seconds gone, 3000 remain. With 3540 gone only 60 remain, which is raised to
  // 1800. A start time in the future is held to the full 3600 instead of 3660.
  for (const auto& [ago, delay] : {std::pair(600, ", 3000)"), {3540, ", 1800)"}, {-60, ", 3600)"}}) {
    game().bonusTimeV2 = game().serverTime() - ago;
    // Forgetting the earlier calls makes the first one found below belong to this round.
    rig.java().clearCalls();
    rig.enterBackground();
    EXPECT_THAT(rig.java().calls("LocalNotification.scheduleNotification").at(0), testing::EndsWith(delay));
    rig.enterForeground();
    EXPECT_EQ(rig.java().calls("LocalNotification.").back(), "LocalNotification.cancelAllNotifications()");
  }
}

}  // namespace
}  // namespace test
