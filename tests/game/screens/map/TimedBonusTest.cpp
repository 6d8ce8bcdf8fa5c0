/*
 * Follows the timed bonus on the map from countdown to collection and on to the next countdown.
 * The server settings give its size and waiting time, and the player's record gives the last
 * collection, so each test starts at a chosen number of seconds before the bonus is due.
 */
#include <gtest/gtest.h>

#include "game/screens/common/ShowUtils.h"
#include "game/screens/map/TimedBonus.h"
#include "tests/game/screens/map/MapRig.h"

namespace {

using namespace std::chrono_literals;

/// 1000 coins that fill in an hour, and may be collected `wait` seconds after the last time.
std::string bonusEvery(int wait) {
  return R"({"serverConfig": {"levelBonusCoins": {"5": 100000}, "levelBonusInterval": {"0": 3600},
             "levelBonusCollectableInterval": {"0": )" +
         std::to_string(wait) + "}}}";
}

// Counts back from the rig's default start time, so it suits only a rig that keeps that default.
// Level 5 matches the key of the coins in `bonusEvery`.
test::Player collectedAgo(int seconds) {
  const int64_t time = test::RigOptions().wallTime.count() - seconds;
  return {.level = 5, .edit = [time](PlayerRecord& player) { player.bonusTimeV2 = time; }};
}

TEST(TimedBonus, WaitsForTheServer) {
  test::MapRig rig;
  rig.launchAs({});
  rig.run(3);
  rig.tapText("Offline");
  EXPECT_EQ(rig.game().coins, 200'000);
}

TEST(TimedBonus, ALongWaitShowsItsHours) {
  test::MapRig rig({.server = bonusEvery(7200)});
  // Leaves 3726 s to wait. After 1.1 s the clock shows 3725 s, which is 1 h, 2 min and 5 s.
  rig.launchAs(collectedAgo(7200 - 3726));
  rig.run(1.1);
  EXPECT_TRUE(rig.showsText("01:02:05")) << rig.describe();
  rig.screenshot("bonus-counting");
}

TEST(TimedBonus, CountsDownPaysOnceAndCountsDownAgain) {
  test::MapRig rig({.server = bonusEvery(1800)});
  rig.launchAs(collectedAgo(1800 - 66));
  rig.run(1.1);
  EXPECT_TRUE(rig.showsText("01:05")) << rig.describe();

  rig.skip(64s);
  rig.runUntil([&] { return rig.showsPicture("collect_btn_on"); });
  // Half an hour of a bonus that fills in an hour gives half of 1000.
  EXPECT_TRUE(rig.showsText("500")) << rig.describe();
  rig.runUntil([&] { return rig.showsPicture("fish_light"); });
  rig.run(0.3);
  rig.screenshot("bonus-ready");

  // Read just before the tap, because the bonus may have grown past 500 while the rig ran on.
  const std::string offered = rig.texts(rig.find<TimedBonus>()).back();
  rig.tap({60, 22});
  // The second tap must neither pay nor sound again.
  rig.tap({60, 22});
  EXPECT_EQ(ShowUtils::showCoin(rig.game().coins - 200'000), offered);
  EXPECT_EQ(rig.sounds().count("collect_bonus"), 1);
  EXPECT_TRUE(rig.showsText("30:00"));
  EXPECT_EQ(rig.pictures("main/coin.png").size(), 20U);

  rig.run(0.8);
  rig.screenshot("bonus-flying");
  // The game holds coins in hundredths, so the 200,000 from before the bonus reads 2000.00.
  EXPECT_TRUE(rig.showsText("2000.00")) << "the balance waits for the first coin";
  rig.run(1.5);
  EXPECT_TRUE(rig.showsText(ShowUtils::showCoin(rig.game().coins, "", true)));
  EXPECT_FALSE(rig.showsPicture("main/coin.png"));
}

}  // namespace
