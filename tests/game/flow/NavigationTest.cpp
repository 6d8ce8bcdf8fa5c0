/*
 * Drives LogicMan between the maps, the machines and the side games, and reads the result from the
 * recorded scene, the events and the analytics. The player's level decides which map comes first
 * and which machines open. A side game is started and ended by a pair of calls, between which the
 * test writes its outcome into the game's result, as the side game's screen would.
 */
#include "game/data/catalogue/Machines.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/Levels.h"

namespace test {
namespace {

/// A level, as it stands to the level that opens a map, and the map that the player starts on.
struct Start {
  int world;
  int levelsOn;
  const char* map;
};

class FirstMap : public testing::TestWithParam<Start> {};

// One level short of map 2 still gives map 1, the opening level itself gives map 2, and 230 levels
// past the opening of map 3 stay on map 3.
TEST_P(FirstMap, IsTheLastThatTheLevelHasOpened) {
  FlowRig rig;
  rig.launchAs({.level = firstLevelOf(GetParam().world) + GetParam().levelsOn});
  EXPECT_EQ(rig.screens.scene(), GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(Navigation, FirstMap,
                         testing::Values(Start{2, -1, "map 1"}, Start{2, 0, "map 2"}, Start{3, 230, "map 3"}));

TEST(Navigation, OnlyAnOpenMachineIsEnteredAndOnlyFromTheMap) {
  FlowRig rig;
  rig.launchAs({.level = 7});
  // Listeners must find the machine's scene already in place when the event reaches them.
  const tav::Subscription entered = EventMan::getInstance()->subscribe(
      kEventTypeEnterSlot, [&](tav::WEvent*) { EXPECT_EQ(rig.screens.scene(), "slot"); });
  EventLog events(EventMan::getInstance(), {kEventTypeEnterSlot});

  // Takes numbers below the first machine, one past the last, and machine 3, which exists but is
  // not open at level 7.
  for (const int machine : {-1, 0, 3, static_cast<int>(std::size(catalogue::kMachines)) + 1})
    logic().enterSlot(machine);
  EXPECT_EQ(rig.screens.scene(), "map 1");
  logic().enterSlot(2);
  // Machine 1 is open, yet the player is inside machine 2 by now, so the call changes nothing and
  // sends no second event.
  logic().enterSlot(1);
  EXPECT_EQ(game().curSlotId, 2);
  EXPECT_EQ(events.take().size(), 1U);

  logic().enterMap(7);
  EXPECT_EQ(game().curSlotId, Game::kNoSlot);
  EXPECT_EQ(game().mapIndex, 7);
  EXPECT_EQ(rig.screens.scene(), "map 1");
}

TEST(Navigation, SideGamesReturnToTheMachineWithTheirWinAsTheLastWin) {
  FlowRig rig;
  rig.launchAs({.coins = 123'456, .machine = 1});
  EventLog events(EventMan::getInstance(),
                  {kEventTypeBonusGameEnd, kEventTypeDoubleWinGameEnd, kEventTypeFreeSpinStart, kEventTypeFreeSpinEnd});
  // Puts a bonus game that builds an empty layer under the machine's own bonus number, so that no
  // real one is needed.
  ConfigMan::getInstance()->addBonusConfig(
      {game().curSlotConfig->bonusId, [](const BonusConfig*) { return engine::make<engine::Layer>(); }});

  // A leftover that the start has to clear: the report says 1500.00 for the 150'000 won, where a
  // kept 5 would make it 1500.05.
  game().result.bonusWin = 5;
  logic().startBonusGame();
  EXPECT_EQ(rig.screens.scene(), "other");
  game().result.bonusWin += 150'000;
  logic().endBonusGame();
  EXPECT_EQ(rig.screens.scene(), "slot");
  EXPECT_THAT(rig.tracked("bonusGame"), ElementsAre("{betCoin=10.00, coin=1234.56, level=1, slot=1, winCoin=1500.00}"));

  logic().startDoubleWinGame();
  EXPECT_EQ(rig.screens.scene(), "double win");
  // The win is the stake times the factor, 2 * 75'000 = 150'000, reported as 1500.00.
  logic().endDoubleWinGame(2, 75'000);
  EXPECT_EQ(rig.screens.scene(), "slot");
  EXPECT_THAT(rig.tracked("doubleWin"),
              ElementsAre("{coin=1234.56, initCoins=750.00, level=1, times=2, winCoins=1500.00}"));

  // Again a leftover, which must not show up in the total of 0.00 that the end reports.
  game().result.freeSpinWin = 9;
  logic().startFreeSpin();
  game().result.freeSpinsBefore = 1;
  game().result.freeSpinsTotal = 5;
  logic().endFreeSpin();
  EXPECT_THAT(rig.tracked("freespin"),
              ElementsAre("{betCoin=10.00, coin=1234.56, freeSpinCount=5, level=1, slot=1, totalWinCoin=0.00}"));
  EXPECT_EQ(game().result.lastWin, 0);
  EXPECT_EQ(game().result.freeSpinsBefore, 0);
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeBonusGameEnd, kEventTypeDoubleWinGameEnd, kEventTypeFreeSpinStart,
                                         kEventTypeFreeSpinEnd));
}

TEST(Navigation, ABonusGameThatCannotBeBuiltEndsInTheMachine) {
  FlowRig rig;
  rig.launchAs({.machine = 1});
  EventLog events(EventMan::getInstance(), {kEventTypeBonusGameEnd});
  // Without a function to build it, the bonus game ends at once, and the end event is still sent
  // so that whoever waits for it can go on.
  ConfigMan::getInstance()->addBonusConfig({game().curSlotConfig->bonusId, nullptr});
  logic().startBonusGame();
  EXPECT_EQ(rig.screens.scene(), "slot");
  EXPECT_EQ(events.take().size(), 1U);
}

}  // namespace
}  // namespace test
