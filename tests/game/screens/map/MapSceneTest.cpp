#include <gmock/gmock.h>

#include "core/util/Format.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/map/NewWorldPopup.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdLogicMan.h"
#include "tests/game/screens/map/MapRig.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

TEST(MapScene, OnlyATapOnAnOpenMachineEntersIt) {
  test::MapRig rig;
  rig.launchAs({.level = 9});
  rig.screenshot("map-level-9");
  EXPECT_EQ(rig.sounds().music(), "audio/map_bg.mp3");
  EXPECT_EQ(rig.pictures("star_active").size(), 9U);
  EXPECT_EQ(rig.pictures("star_inactive").size(), 8U);
  EXPECT_FLOAT_EQ(rig.boundsOf(rig.picture("map/arrow")).center().x, 221);

  rig.tapPicture("adventure_btn_dis");
  rig.drag({221, 88}, {201, 88});
  rig.run(1);
  const engine::Rect button = rig.boundsOf(rig.picture("egypt_btn_on"));
  EXPECT_LT(button.center().x, 221) << "a drag from a button scrolls the map";
  rig.tap(button.at({1.1, 0.9}));
  EXPECT_EQ(rig.game().curSlotId, Game::kNoSlot);

  rig.tap(button.at({0.1, 0.1}));
  EXPECT_EQ(rig.game().curSlotId, 2);
}

TEST(MapScene, TheHarboursLeadThroughAllThreeWorlds) {
  test::MapRig rig;
  rig.launchAs({.level = 204});
  for (const int world : {3, 2}) {
    ASSERT_EQ(rig.map()->world().index, world);
    rig.screenshot("map-" + std::to_string(world));
    const catalogue::Spot harbour = *rig.map()->world().previous;
    rig.tap({harbour.x, harbour.y});
    rig.step();
  }
  ASSERT_EQ(rig.map()->world().index, 1);
  EXPECT_FALSE(rig.showsPicture("map/arrow"));
  rig.tapNextHarbour();
  rig.tapNextHarbour();
  EXPECT_EQ(rig.map()->world().index, 3);
}

TEST(MapScene, AWorldBeyondThePlayersLevelCanOnlyBeLookedAt) {
  test::MapRig rig;
  rig.launchAs({.level = 79});
  rig.tapNextHarbour();
  rig.screenshot("new-world-awaiting");
  EXPECT_THAT(rig.texts(rig.find<NewWorldPopup>()), Contains(HasSubstr("level 80")));

  rig.tapText("Take a look");
  rig.step();
  EXPECT_EQ(rig.map()->world().index, 2);
  EXPECT_FALSE(rig.showsPicture("star_"));
  EXPECT_FALSE(rig.showsPicture("map/arrow")) << "no machine here can be played";
  rig.screenshot("map-2-looking");
  rig.tapPicture("russia_btn_dis");
  EXPECT_EQ(rig.game().curSlotId, Game::kNoSlot);
}

TEST(MapScene, AWorldThatIsNotOpenIsAnnounced) {
  test::MapRig rig({.rig = {.locale = "zh_CN"}});
  rig.launchAs({.level = 5});
  rig.screenshot("map-chinese");
  ConfigMan& tables = *ConfigMan::getInstance();
  const std::pair<std::vector<int>, int> cases[] = {{{0, -120}, 120}, {{}, tables.getTopLevel()}};
  for (const auto& [unlockLevels, announced] : cases) {
    tables.mapUnlockLevels = unlockLevels;
    rig.tapNextHarbour();
    rig.screenshot("new-world-coming");
    EXPECT_THAT(rig.texts(rig.find<NewWorldPopup>()), Contains(StartsWith(std::to_string(announced) + " ")));
    EXPECT_FALSE(rig.showsPicture("popup_btn"));
    rig.tapPicture("close_btn");
    rig.runUntil([&] { return !rig.find<NewWorldPopup>(); });
  }
}

TEST(MapScene, TheFreeCoinsButtonFollowsTheRewardedVideo) {
  test::MapRig rig;
  rig.launchAs({});
  EXPECT_FALSE(rig.showsPicture("menu_ranking"));
  EXPECT_FALSE(rig.showsPicture("menu_freecoin"));
  tav::AdLogicMan::getInstance()->dispatchEvent(tav::kEventTypeEnableRewardedVideo);
  EXPECT_TRUE(rig.showsPicture("menu_freecoin"));
  rig.screenshot("map-new-player");
  tav::AdLogicMan::getInstance()->dispatchEvent(tav::kEventTypeWatchRewardedVideo);
  EXPECT_FALSE(rig.showsPicture("menu_freecoin"));
}

TEST(MapScene, AMapThatHasLeftIsDeafAndSilent) {
  test::MapRig rig;
  rig.launchAs({});
  const engine::Ref<MapScene> old(rig.map());
  rig.visit(1);
  const size_t children = old->children().size();

  LevelUpEvent rise(false, 1, 2);
  EventMan::getInstance()->dispatchEvent(&rise);
  EXPECT_EQ(old->children().size(), children);
  EXPECT_GT(rig.map()->children().size(), children);

  engine::Director::getInstance()->replaceScene(engine::make<engine::Scene>());
  rig.step();
  EXPECT_EQ(rig.sounds().music(), "");
}

}  // namespace
