#include "core/util/Format.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "tests/game/screens/map/MapRig.h"
#include "tests/support/Levels.h"
#include "tests/support/rig/SlotRig.h"

namespace {

constexpr int kMachineCount = std::ssize(catalogue::kMachines);

using test::SlotRig;

/// Every machine in each language: as it is entered, with the paylines and their badges over the reels, with two
/// boosts running, and while a win of many coins is being shown on every line and after it.
class MachineGallery : public testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  void look(const std::string& name) {
    const auto [machine, locale] = GetParam();
    const std::string state = tav::formatText("%s-machine-%02d-%s", locale, machine, name);
    rig.screenshot(state);
    rig.expectLegible(state);
  }

  SlotRig rig{{.server = "{}", .rig = {.locale = std::get<1>(GetParam())}}};
  Game& game = SlotRig::game();
};

TEST_P(MachineGallery, EveryTextReads) {
  rig.launchAs(
      {.level = test::levelOpeningEveryMachine(), .coins = 98'765'432'100, .machine = std::get<0>(GetParam())});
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
  rig.run(0.3);
  look("presenting");
  rig.runUntil([&] { return rig.hasControls(); });
  rig.run(4);
  look("won");
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineGallery,
                         testing::Combine(testing::Range(1, kMachineCount + 1), testing::Values("en_US", "zh_CN")));

class FlashGallery : public testing::TestWithParam<const char*> {
 protected:
  void look(const std::string& name) {
    const std::string state = std::string(GetParam()) + "-" + name;
    rig.screenshot(state);
    rig.expectLegible(state);
  }

  SlotRig rig{{.rig = {.locale = GetParam()}}};
};

/// The flashes of a big win and of free spins won, and the first free spin with its count rising through the tank.
TEST_P(FlashGallery, EveryTextReads) {
  rig.launchAs({.level = 16, .machine = 1});
  SlotRig::drawOnly({SlotRig::kPlainSymbol}, 10);
  rig.spin();
  rig.waitFor<BigWinFlash>();
  rig.run(1);
  look("big-win");
  rig.runUntil([&] { return !rig.find<BigWinFlash>(); });

  SlotRig::drawOnly({kSymbolScatter});
  rig.spin();
  rig.waitFor<FreeSpinWelcomeFlash>();
  rig.run(1);
  look("free-spins-won");
  rig.runUntil([&] { return rig.isSpinning(); });
  rig.run(1);
  look("free-spin");
}

TEST_P(FlashGallery, TheWelcomeToABonusGameReads) {
  rig.launchAs({.level = 16, .machine = 2});
  SlotRig::drawOnly({kSymbolBonus});
  rig.spin();
  rig.waitFor<BonusWelcomeFlash>();
  rig.run(1);
  look("bonus-won");
}

INSTANTIATE_TEST_SUITE_P(Languages, FlashGallery, testing::Values("en_US", "zh_CN"));

class MapGallery : public testing::TestWithParam<const char*> {
 protected:
  test::MapRig rig{{.server = "{}", .rig = {.locale = GetParam()}}};
};

TEST_P(MapGallery, EveryTextReadsOnEveryWorld) {
  rig.launchAs({.level = 1});
  rig.run(1);
  const std::string locale = GetParam();
  rig.screenshot(locale + "-map-new-player");
  rig.expectLegible(locale + "-map-new-player");

  // On the way the arrow stands over a machine on each world in turn, at the top of the second at level 85.
  for (const int level : {16, 85, 204}) {
    rig.game().level = level;
    for (const int world : {1, 2, 3}) {
      rig.visit(world);
      rig.run(1);
      for (const char* end : {"start", "end"}) {
        const std::string state = tav::formatText("%s-map-%d-level-%d-%s", locale, world, level, end);
        rig.screenshot(state);
        rig.expectLegible(state);
        rig.scrollToTheEnd();
      }
    }
  }
  rig.tapPicture("collect_btn_on");
  rig.run(3);
  rig.expectLegible(locale + "-map-bonus-counting-down");
}

/// Night, with fireworks over machines 1, 3 and 18 and news waiting, for the hour in which the rig starts.
constexpr char kFestival[] = R"({"serverConfig": {
  "night": [{"start": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 0, "sec": 0},
             "end": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 59, "sec": 59}}],
  "fireworksTime": [{"start": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 0, "sec": 0},
                     "end": {"year": -1, "mon": -1, "mday": -1, "hour": 12, "min": 59, "sec": 59}}],
  "fireworksMask": [131077],
  "news": [{"date": "2030-1-2", "text": "Hello"}]}})";

class FestiveMapGallery : public testing::TestWithParam<const char*> {
 protected:
  void look(const std::string& name) {
    const std::string state = std::string(GetParam()) + "-map-" + name;
    rig.screenshot(state);
    rig.expectLegible(state);
  }

  test::MapRig rig{{.server = kFestival, .rig = {.locale = GetParam()}}};
};

/// Every world at night with its fireworks and the news, and the notice of a world that the player has not reached.
TEST_P(FestiveMapGallery, EveryTextReadsAtNight) {
  rig.launchAs({.level = test::firstLevelOf(2) - 1});
  EventMan::getInstance()->dispatchEvent(kEventTypeLevelChanged);
  rig.run(1.3);
  look("night-1");
  rig.tapNextHarbour();
  look("new-world");
  for (const int world : {2, 3}) {
    rig.visit(world);
    rig.run(1.3);
    look(tav::formatText("night-%d", world));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FestiveMapGallery, testing::Values("en_US", "zh_CN"));

INSTANTIATE_TEST_SUITE_P(Languages, MapGallery, testing::Values("en_US", "zh_CN"));

}  // namespace
