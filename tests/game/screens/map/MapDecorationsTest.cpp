/*
 * Checks the scenery that server settings and the clock add to a map: night pictures, fireworks
 * with their sound, and the news sign and helicopter. Each test launches the game through the rig
 * and changes the clock, the news or the map. It then looks at which pictures show and, for
 * fireworks, which sounds loop. A standing map takes up a change when the level-changed event is
 * dispatched, while a visit builds a new map.
 */
#include <gmock/gmock.h>

#include "game/data/event/EventMan.h"
#include "game/data/tuning/ConfigMan.h"
#include "tests/game/screens/map/MapRig.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Night, with fireworks over machines 1, 3 and 18, for the hour in which the rig starts.
constexpr char kFestival[] = R"({"serverConfig": {
  "night": [{"start": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 0, "sec": 0},
             "end": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 59, "sec": 59}}],
  "fireworksTime": [{"start": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 0, "sec": 0},
                     "end": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 59, "sec": 59}}],
  "fireworksMask": [131077]}})";

void refresh() { EventMan::getInstance()->dispatchEvent(kEventTypeLevelChanged); }

TEST(MapDecorations, NightAndFireworksComeOnceAndGoAtTheNextRefresh) {
  test::MapRig rig({.server = kFestival});
  rig.launchAs({.level = 22});
  // The map is refreshed soon after launch, so the counts of one below also show that a refresh
  // adds no second copy.
  refresh();
  rig.run(1.3);
  rig.screenshot("map-night-1");
  for (const char* picture :
       {"1/bg_night", "1/bg_light", "coin_bg_night", "level_bg_night", "collect_btn_night_on", "menu_setting_night"}) {
    EXPECT_EQ(rig.pictures(picture).size(), 1U) << picture;
  }
  // The mask 131077 is 1 + 4 + 131072, bits 0, 2 and 17, hence machines 1, 3 and 18. Two of them
  // are on this map, yet they share a single sound loop.
  EXPECT_EQ(rig.pictures("fireworks").size(), 2U);
  EXPECT_THAT(rig.sounds().loops(), ElementsAre("audio/fireworks.mp3"));

  // Moves the clock past 12:59:59, the end of both periods. The night stays until the refresh, as
  // the passing of time alone does not remove it.
  rig.skip(1h);
  EXPECT_TRUE(rig.showsPicture("bg_night"));
  refresh();
  for (const char* picture : {"_night", "bg_light", "fireworks"}) EXPECT_FALSE(rig.showsPicture(picture)) << picture;
  EXPECT_THAT(rig.sounds().loops(), IsEmpty());
}

TEST(MapDecorations, FireworksAreHeardOnlyOnAMapThatHasSome) {
  test::MapRig rig({.server = kFestival});
  rig.launchAs({.level = 185});
  rig.run(1.3);
  rig.screenshot("map-night-3");
  EXPECT_EQ(rig.pictures("fireworks").size(), 1U);

  // None of the three machines in the mask is on this map, so the loop begun on the one before
  // must end with it.
  rig.visit(2);
  rig.screenshot("map-night-2");
  EXPECT_TRUE(rig.showsPicture("2/bg_night"));
  EXPECT_FALSE(rig.showsPicture("fireworks"));
  EXPECT_THAT(rig.sounds().loops(), IsEmpty());
}

TEST(MapDecorations, TheNewsSignGoesOnceReadAndTheHelicopterWithTheNews) {
  test::MapRig rig({.server = R"({"serverConfig": {"news": [{"date": "2030-1-2", "text": "Hello"}]}})"});
  rig.launchAs({});
  refresh();
  rig.screenshot("map-news");
  EXPECT_EQ(rig.pictures("helicopter").size(), 1U);
  rig.tapPicture("news_btn");
  EXPECT_FALSE(rig.showsPicture("news_btn"));
  EXPECT_EQ(rig.game().latestNewsDate, "2030-1-2");

  // The date of the news read is kept in the game, not in the map, so a newly built map leaves the
  // sign out too.
  rig.visit(1);
  EXPECT_FALSE(rig.showsPicture("news_btn"));
  EXPECT_TRUE(rig.showsPicture("helicopter"));

  ConfigMan::getInstance()->news.clear();
  refresh();
  EXPECT_FALSE(rig.showsPicture("helicopter"));
}

}  // namespace
