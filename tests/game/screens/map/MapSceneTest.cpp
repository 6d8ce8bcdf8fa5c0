#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/util/Format.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/map/MapFireworks.h"
#include "game/screens/map/MapProgress.h"
#include "game/screens/map/MapTrail.h"
#include "game/screens/map/MapTreasures.h"
#include "game/screens/map/NewWorldPopup.h"
#include "game/screens/map/ResizableScrollMenu.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/ScrollView.h"
#include "services/ads/AdLogicMan.h"
#include "tests/game/screens/map/MapRig.h"
#include "tests/support/Levels.h"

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
  rig.launchAs({.level = test::levelOpeningEveryMachine()});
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
  const int secondMap = test::firstLevelOf(2);
  rig.launchAs({.level = secondMap - 1});
  rig.tapNextHarbour();
  rig.screenshot("new-world-awaiting");
  EXPECT_THAT(rig.texts(rig.find<NewWorldPopup>()), Contains(HasSubstr("level " + std::to_string(secondMap))));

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

/// The map art refuses a catalogue like this, but a map built from one still reads no further than its spots.
TEST(MapScene, LeavesOutAMachineThatHasNoSpotAndNamesIt) {
  test::MapRig rig;
  rig.launchAs({.level = test::levelOpeningEveryMachine()});
  ConfigMan::getInstance()->fireworksMask = {-1};
  catalogue::World world = std::end(catalogue::kWorlds)[-1];
  world.machines = world.machines.first(world.machines.size() - 1);
  const catalogue::Machine& left = *catalogue::findMachine(world.getStartSlotId() + world.getSlotCount() - 1);

  const auto layer = engine::make<engine::Node>();
  addMapTrail(layer.get(), world);
  EXPECT_EQ(rig.findAll<ResizableScrollMenu>(layer.get()).size(), world.machines.size());
  EXPECT_TRUE(rig.log().contains(
      tav::formatText("error:addMapTrail machine %s has no spot on map %d and is not shown", left.name, world.index)));
  EXPECT_EQ(engine::make<MapFireworks>(world)->children().size(), world.machines.size());
}

const SlotConfig& machineOf(const catalogue::World& world, int index) {
  return *ConfigMan::getInstance()->getSlotConfig(world.firstSlotId + index);
}

/// Found in view or out of it, since whether it is in view is what is tried.
const engine::Sprite& spriteOf(const test::MapRig& rig, const std::string& file) {
  const std::vector<engine::Sprite*> sprites = rig.findAll<engine::Sprite>();
  const auto found = std::ranges::find_if(sprites, [&](const engine::Sprite* sprite) {
    return sprite->frame() && sprite->frame()->name.find(file) != std::string::npos;
  });
  if (found == sprites.end()) throw std::runtime_error("no picture " + file + " on the map");
  return **found;
}

bool isAncestorOf(const engine::Node* ancestor, const engine::Node* node) {
  for (const engine::Node* up = node->parent(); up; up = up->parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

const engine::Sprite& buttonOf(const test::MapRig& rig, const catalogue::World& world, int index) {
  return spriteOf(rig, "ui/map/" + std::string(machineOf(world, index).name) + "_btn_");
}

/// Each machine whose button lies wholly across the window's width, but `besides`, seen whole and clear of the
/// head-up display.
void expectMachinesInViewWhole(const test::MapRig& rig, const std::string& state, int besides = -1) {
  const catalogue::World& world = rig.map()->world();
  for (int i = 0; i < world.getSlotCount(); ++i) {
    if (i == besides) continue;
    const engine::Sprite& button = buttonOf(rig, world, i);
    const engine::Rect bounds = test::Screen::boundsOf(&button);
    if (bounds.left() >= 0 && bounds.right() <= engine::winSize().width) rig.expectWhole(state, button);
  }
}

/// The harbours that lead to the other worlds: bare areas on the map whose picture shows their ships and the signs of
/// their ways, which no layout check sees by itself.
std::vector<const engine::MenuItem*> harboursOf(const test::MapRig& rig) {
  const auto* view = rig.find<engine::ScrollView>();
  std::vector<const engine::MenuItem*> harbours;
  for (const engine::MenuItem* item : rig.findAll<engine::MenuItem>()) {
    if (isAncestorOf(view, item) && !dynamic_cast<const engine::MenuItemImage*>(item)) harbours.push_back(item);
  }
  const catalogue::World& world = rig.map()->world();
  EXPECT_EQ(harbours.size(), (world.previous ? 1U : 0U) + (world.next ? 1U : 0U));
  return harbours;
}

bool meets(const engine::Rect& one, const engine::Rect& other) {
  return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
         other.bottom() < one.top();
}

/// The harbours clear of every button of the head-up display.
void expectHarboursClearOfTheButtons(const test::MapRig& rig, const std::string& state) {
  const auto* view = rig.find<engine::ScrollView>();
  for (const engine::MenuItem* harbour : harboursOf(rig)) {
    const engine::Rect area = test::Screen::boundsOf(harbour);
    for (const engine::MenuItem* item : rig.findAll<engine::MenuItem>()) {
      if (isAncestorOf(view, item)) continue;
      const engine::Rect button = test::Screen::boundsOf(item);
      EXPECT_FALSE(meets(area, button)) << state << ": the harbour at " << area.center().x << ", " << area.center().y
                                        << " lies under the button at " << button.center().x << ", "
                                        << button.center().y;
    }
  }
}

/// Every picture and text of `node` clear of the harbours.
void expectClearOfTheHarbours(const test::MapRig& rig, const std::string& state, const engine::Node& node) {
  for (const engine::MenuItem* harbour : harboursOf(rig)) {
    const engine::Rect area = test::Screen::boundsOf(harbour);
    for (const engine::Node* part : rig.findAll(const_cast<engine::Node*>(&node))) {
      if (!dynamic_cast<const engine::Sprite*>(part) && !dynamic_cast<const engine::Label*>(part)) continue;
      EXPECT_FALSE(meets(test::Screen::boundsOf(part), area))
          << state << ": the harbour at " << area.center().x << ", " << area.center().y << " lies under "
          << (dynamic_cast<const engine::Label*>(part) ? "a text" : "a picture") << " of the marker";
    }
  }
}

/// Scrolls the map as far as it goes towards showing `node` in the middle of the window, which shows the most of it.
void scrollToShowMostOf(engine::ScrollView& view, const engine::Node& node, float mapWidth) {
  const float window = engine::winSize().width;
  const float onTheMap = test::Screen::boundsOf(&node).center().x - view.contentOffset().x;
  view.setContentOffset({std::clamp(window / 2 - onTheMap, window - mapWidth, 0.0F), view.contentOffset().y});
}

/// Every machine and harbour of the map seen whole at the scroll that shows the most of it, which a check of those in
/// view at each scroll does not reach for one that never lies wholly in the window.
void expectEveryMachineAndHarbourWholeAtItsBestScroll(const test::MapRig& rig) {
  const catalogue::World& world = rig.map()->world();
  auto& view = *rig.find<engine::ScrollView>();
  for (int i = 0; i < world.getSlotCount(); ++i) {
    const engine::Sprite& button = buttonOf(rig, world, i);
    scrollToShowMostOf(view, button, world.width);
    rig.expectWhole(tav::formatText("map-%d-showing-%s", world.index, machineOf(world, i).name.c_str()), button);
  }
  for (const engine::MenuItem* harbour : harboursOf(rig)) {
    scrollToShowMostOf(view, *harbour, world.width);
    const engine::Rect area = test::Screen::boundsOf(harbour);
    EXPECT_TRUE(area.left() >= 0 && area.right() <= engine::winSize().width && area.bottom() >= 0 &&
                area.top() <= engine::winSize().height)
        << "map " << world.index << ": the harbour at " << area.center().x << ", " << area.center().y
        << " runs off the map";
  }
}

/// In each language, since the arrow's text differs, and a case for each map, so that no case grows with all three.
class FirstView : public testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  const char* locale = std::get<0>(GetParam());
  const catalogue::World& world = catalogue::kWorlds[std::get<1>(GetParam())];
  test::MapRig rig{{.server = "{}", .rig = {.locale = locale}}};
};

TEST_P(FirstView, HoldsThePlayersMachineAndItsArrowWholeAtEveryLevelThatOpensAMachine) {
  rig.launchAs({.level = 1});
  std::set<int> levels;
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    const int level = ConfigMan::getInstance()->getSlotConfig(machine.id)->unlockLevel;
    if (level != SlotConfig::kSwitchedOff) levels.insert(std::max(level, 1));
  }
  // The player who first met their machine cut off by the edge of the window.
  levels.insert(40);
  for (const int level : levels) {
    rig.game().level = level;
    rig.visit(world.index);
    tav::AdLogicMan::getInstance()->dispatchEvent(tav::kEventTypeEnableRewardedVideo);
    rig.step();
    const std::string state = tav::formatText("%s-map-%d-level-%d-first-view", locale, world.index, level);
    rig.screenshot(state);
    expectMachinesInViewWhole(rig, state);

    std::vector<int> unlockLevels;
    for (int i = 0; i < world.getSlotCount(); ++i) unlockLevels.push_back(machineOf(world, i).unlockLevel);
    const std::optional<size_t> here = MapProgress::of(unlockLevels, world.getStarCount(), level).here;
    if (!here) continue;
    rig.expectWhole(state, buttonOf(rig, world, static_cast<int>(*here)));
    // The arrow with its text bobs, and must be whole at both ends of its stroke.
    const engine::Node* arrow = spriteOf(rig, "ui/map/arrow.png").parent();
    for (const float stroke : {15.0F, 0.0F}) {
      rig.runUntil([&] { return std::abs(std::abs(arrow->position().y) - stroke) < 0.01F; }, 2);
      rig.expectWhole(state, *arrow);
    }
    // Nor may it cover another machine or a harbour anywhere on its way. Held still at each point of its stroke, it
    // no longer passes by, so it counts as covering what lies beneath it.
    auto* marker = const_cast<engine::Node*>(arrow);
    marker->stopAllActions();
    const float way = spriteOf(rig, "ui/map/arrow.png").rotation() == 0 ? 1 : -1;
    for (float rise = 0; rise <= 15; ++rise) {
      marker->setPosition({0, way * rise});
      const std::string held = tav::formatText("%s-marker-%.0f", state.c_str(), rise);
      expectMachinesInViewWhole(rig, held, static_cast<int>(*here));
      expectClearOfTheHarbours(rig, held, *marker);
    }
    rig.screenshot(state + "-marker-at-the-end-of-its-stroke");
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndMaps, FirstView,
                         testing::Combine(testing::Values("en_US", "zh_CN"),
                                          testing::Range(0, static_cast<int>(std::size(catalogue::kWorlds)))));

TEST(MapScene, EveryMachineAndHarbourStandsClearOfTheHeadUpDisplayAndTheChestWhereverTheMapIsScrolled) {
  test::MapRig rig({.server = "{}"});
  rig.launchAs({.level = test::levelOpeningEveryMachine()});
  for (const catalogue::World& world : catalogue::kWorlds) {
    rig.visit(world.index);
    tav::AdLogicMan::getInstance()->dispatchEvent(tav::kEventTypeEnableRewardedVideo);
    rig.step();
    // The chest stands still, though its picture glints, and must leave the machines clear too.
    rig.find<MapTreasures>()->checkChest();
    rig.step();
    const_cast<engine::Sprite&>(spriteOf(rig, "ui_chest_chest")).stopAllActions();
    rig.screenshot(tav::formatText("map-%d-chest", world.index));
    auto* view = rig.find<engine::ScrollView>();
    for (float left = 0; left <= world.width - engine::winSize().width; left += 8) {
      view->setContentOffset({-left, view->contentOffset().y});
      const std::string state = tav::formatText("map-%d-scrolled-%.0f", world.index, left);
      expectMachinesInViewWhole(rig, state);
      expectHarboursClearOfTheButtons(rig, state);
    }
    expectEveryMachineAndHarbourWholeAtItsBestScroll(rig);
    // The last machine of a map stands at its right end, where the map never opens once every machine is open.
    view->setContentOffset({engine::winSize().width - world.width, view->contentOffset().y});
    rig.screenshot(tav::formatText("map-%d-right-end", world.index));
  }
}

}  // namespace
