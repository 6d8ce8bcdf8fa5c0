/*
 * Runs `MapProgress::of` over a table of unlock levels and player levels, for a trail of 30 stars,
 * and compares which machines are open, where the player stands and how many stars show and are
 * lit.
 */
#include <gtest/gtest.h>

#include "game/screens/map/MapProgress.h"

namespace {

TEST(MapProgress, FollowsTheUnlockLevels) {
  struct Case {
    const char* what;
    std::vector<int> unlockLevels;
    int level;
    MapProgress expected;
  };
  // Stars count from the first unlock level. At level 30 with 27, 37 and 47, the trail shows 37 -
  // 27 = 10 stars and lights 30 - 27 = 3. At level 99 the 72 levels gained are capped at 30.
  const Case cases[] = {
      {"on the way", {27, 37, 47}, 30, {{true, false, false}, 0, 10, 3}},
      {"just arrived", {27, 37, 47}, 37, {{true, true, false}, 1, 20, 10}},
      {"all open", {27, 37, 47}, 50, {{true, true, true}, std::nullopt, 30, 23}},
      {"beyond the trail", {27, 37, 47}, 99, {{true, true, true}, std::nullopt, 30, 30}},
      {"only looking", {27, 37, 47}, 5, {{false, false, false}, std::nullopt, 0, 0}},
      {"the first ones still locked", {80, 90, 0, 0, 100}, 16, {{false, false, true, true, false}, 3, 0, 0}},
      {"one switched off", {0, -1, 7, 17}, 8, {{true, false, true, false}, 0, 17, 8}},
      {"further than the trail is long", {0, 500}, 40, {{true, false}, 0, 30, 30}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const MapProgress progress = MapProgress::of(test.unlockLevels, 30, test.level);
    EXPECT_EQ(progress.open, test.expected.open);
    EXPECT_EQ(progress.here, test.expected.here);
    EXPECT_EQ(progress.shownStars, test.expected.shownStars);
    EXPECT_EQ(progress.litStars, test.expected.litStars);
  }
}

}  // namespace
