#include "core/util/Format.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "tests/game/screens/map/MapRig.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;

/// The faults that the machine screen and the maps show today, which are being mended.
constexpr test::AwaitingMend kAwaitingMend[] = {
    {"zh_CN-machine-", R"("总下注" at)"},
    {"en_US-machine-01-won", R"(crowds "750000.00")"},
    {"zh_CN-machine-01-won", R"(crowds "750000.00")"},
    {"en_US-machine-02-won", R"(crowds "750000.00")"},
    {"zh_CN-machine-02-won", R"(crowds "750000.00")"},
    {"en_US-machine-03-won", R"(crowds "750000.00")"},
    {"zh_CN-machine-03-won", R"(crowds "750000.00")"},
    {"en_US-machine-05-won", R"(crowds "750000.00")"},
    {"zh_CN-machine-05-won", R"(crowds "750000.00")"},
    {"en_US-machine-06-won", R"(crowds "750000.00")"},
    {"zh_CN-machine-06-won", R"(crowds "750000.00")"},
    {"en_US-machine-01-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-01-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-01-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-01-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-01-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-01-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-01-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-01-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-02-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-02-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-02-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-02-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-02-b", "runs over the edge of fish_food_progress_bg.png"},
    {"zh_CN-machine-02-b", "runs over the edge of fish_food_progress_bg.png"},
    {"en_US-machine-02-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-02-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-02-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-02-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-03-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-03-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-03-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-03-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-03-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-03-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-03-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-03-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-05-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-05-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-05-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-05-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-05-b", "runs over the edge of fish_food_progress_bg.png"},
    {"zh_CN-machine-05-b", "runs over the edge of fish_food_progress_bg.png"},
    {"en_US-machine-05-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-05-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-05-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-05-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-06-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-06-b", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-06-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-06-b", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-06-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"zh_CN-machine-06-won", "runs over the edge of icon_item_doubleexp_20spins.png"},
    {"en_US-machine-06-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"zh_CN-machine-06-won", "runs over the edge of icon_item_doublewin_20spins.png"},
    {"en_US-machine-06-won", "runs over the edge of fish_food_progress_bg.png"},
    {"zh_CN-machine-06-won", "runs over the edge of fish_food_progress_bg.png"},
    {"en_US-machine-06-won", "runs over the edge of bubble.png"},
    {"zh_CN-machine-06-won", "runs over the edge of bubble.png"},
    {"en_US-map-1", "lies under ui_fish_light_"},
    {"zh_CN-map-1", "lies under ui_fish_light_"},
    {"en_US-map-2", "lies under ui_fish_light_"},
    {"zh_CN-map-2", "lies under ui_fish_light_"},
    {"en_US-map-3", "lies under ui_fish_light_"},
    {"zh_CN-map-3", "lies under ui_fish_light_"},
    {"en_US-map-2-start", "runs over the edge of the button maya_btn_on.png"},
    {"zh_CN-map-2-start", "runs over the edge of the button maya_btn_on.png"},
    {"en_US-map-3-start", "runs over the edge of the button lighthouse_btn_on.png"},
    {"zh_CN-map-3-start", "runs over the edge of the button lighthouse_btn_on.png"},
};

void expectLegible(const test::Rig& rig, const std::string& state) { rig.expectLegible(state, kAwaitingMend); }

/// A machine of each reel layout, in each language: as it is entered, with two boosts running, and after a win of
/// many coins.
class MachineGallery : public testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  void look(const std::string& name) {
    const auto [machine, locale] = GetParam();
    const std::string state = tav::formatText("%s-machine-%02d-%s", locale, machine, name);
    rig.screenshot(state);
    expectLegible(rig, state);
  }

  SlotRig rig{{.server = "{}", .rig = {.locale = std::get<1>(GetParam())}}};
  Game& game = SlotRig::game();
};

TEST_P(MachineGallery, EveryTextReads) {
  rig.launchAs({.level = 150, .coins = 98'765'432'100, .machine = std::get<0>(GetParam())});
  rig.run(0.5);
  look("entered");

  game.expBuff = {.itemId = 1, .startTime = game.serverTime(), .duration = 3599, .multiply = 2};
  game.winBuff = {.itemId = 2, .leftSpins = 88, .multiply = 2};
  EventMan::getInstance()->dispatchEvent(kEventTypeBuffChanged);
  rig.step();
  look("boosted");

  LogicMan::getInstance()->changeBetLevelWithoutCheck(BetConfig::getMaxBetLevel(game.level));
  SlotRig::drawOnly({SlotRig::kPlainSymbol}, 5);
  rig.spin();
  rig.runUntil([&] { return rig.hasControls(); });
  rig.run(4);
  look("won");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MachineGallery,
                         testing::Combine(testing::Values(1, 2, 5, 3, 6), testing::Values("en_US", "zh_CN")));

class MapGallery : public testing::TestWithParam<const char*> {
 protected:
  test::MapRig rig{{.server = "{}", .rig = {.locale = GetParam()}}};
};

TEST_P(MapGallery, EveryTextReadsOnEveryWorld) {
  rig.launchAs({.level = 1});
  rig.run(1);
  const std::string locale = GetParam();
  rig.screenshot(locale + "-map-new-player");
  expectLegible(rig, locale + "-map-new-player");

  rig.game().level = 204;
  for (const int world : {1, 2, 3}) {
    rig.visit(world);
    rig.run(1);
    for (const char* end : {"start", "end"}) {
      const std::string state = tav::formatText("%s-map-%d-%s", locale, world, end);
      rig.screenshot(state);
      expectLegible(rig, state);
      rig.scrollToTheEnd();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MapGallery, testing::Values("en_US", "zh_CN"));

}  // namespace
