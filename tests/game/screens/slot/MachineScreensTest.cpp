/*
 * Takes every machine through the states a player sees and checks that their texts can be read, in
 * two languages. The machines share one launched game: a pass clears the buffs, goes back to the
 * map, enters the next machine, and then adds buffs, a win and a huge win in turn. A second test
 * does the same for the flashes of a big win and of free spins.
 */
#include "core/util/Format.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/event/EventMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;

// Amounts are in hundredths of a coin, hence two zeros more than a trillion has.
constexpr int64_t kTrillionCoins = 100'000'000'000'000;

class MachineScreens : public testing::TestWithParam<const char*> {
 protected:
  // A multiplier of zero switches a buff off. The fields are written directly, so the event has to
  // tell the screen, and the step lets it redraw.
  void runBuffs(bool running) {
    Game& game = SlotRig::game();
    game.expBuff = {.itemId = 1, .startTime = game.serverTime(), .duration = 3599, .multiply = running ? 2 : 0};
    game.winBuff = {.itemId = 2, .leftSpins = running ? 20 : 0, .multiply = running ? 2 : 0};
    EventMan::getInstance()->dispatchEvent(kEventTypeBuffChanged);
    rig.step();
  }

  SlotRig rig{{.server = "{}", .rig = {.locale = GetParam()}}};
};

// Each machine as a player meets it: just entered, with the paylines and their badges over the reels; with two
// buffs running over the tank; after a win, while its lines are shown; and after a win of a trillion coins.
TEST_P(MachineScreens, EveryMachineReadsInEveryStateThatItShows) {
  rig.launchAs({.level = 205, .coins = 1'000'000'000'000});
  for (const catalogue::Machine& each : catalogue::kMachines) {
    const std::string machine = tav::formatText("machine %d ", each.id);
    runBuffs(false);
    LogicMan::getInstance()->returnMap();
    LogicMan::getInstance()->enterSlot(each.id);
    rig.step();
    rig.expectLegible(machine + "entered");

    runBuffs(true);
    rig.expectLegible(machine + "with buffs");

    SlotRig::drawOnly({SlotRig::kPlainSymbol}, 1);
    rig.spin();
    rig.runUntil([&] { return rig.hasControls(); });
    rig.run(0.5);
    rig.expectLegible(machine + "after a win");
    rig.screenshot(tav::formatText("machine-%02d-won-%s", each.id, GetParam()));

    // Set on the control bar directly, since no spin here wins that much.
    rig.find<ControlBar>()->showWin(false, kTrillionCoins, false);
    rig.expectLegible(machine + "after a huge win");
  }
}

TEST_P(MachineScreens, TheFlashesRead) {
  rig.launchAs({.level = 16, .machine = 1});
  SlotRig::drawOnly({SlotRig::kPlainSymbol}, 10);
  rig.spin();
  rig.waitFor<BigWinFlash>();
  rig.run(1);
  rig.expectLegible("big win");
  // The flash must be gone before the next spin is asked for.
  rig.runUntil([&] { return !rig.find<BigWinFlash>(); });

  SlotRig::drawOnly({kSymbolScatter});
  rig.spin();
  rig.waitFor<FreeSpinWelcomeFlash>();
  rig.run(1);
  rig.expectLegible("free spins won");
  rig.runUntil([&] { return rig.isSpinning(); });
  rig.run(1);
  rig.expectLegible("a free spin");
}

INSTANTIATE_TEST_SUITE_P(Languages, MachineScreens, testing::Values("en_US", "zh_CN"));

}  // namespace
