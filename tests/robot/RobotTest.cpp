#include "game/data/catalogue/Machines.h"
#include "tests/robot/Robot.h"
#include "tests/support/Levels.h"

// SLOTS_ROBOT_SEED and SLOTS_ROBOT_SPINS choose another game, or a longer one.

namespace test {
namespace {

int setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

uint32_t seed() { return setting("SLOTS_ROBOT_SEED", 1); }
int spins() { return setting("SLOTS_ROBOT_SPINS", 60); }

/// The robot has quit and killed the game at every stage of a round that it brings about, and `more`, and left by the
/// menu's map row at every one that the menu reaches.
void expectToHaveLeftAtEveryStage(const Robot::Memory& memory, const std::vector<const char*>& more = {}) {
  using testing::Contains;
  using testing::IsSupersetOf;
  using testing::Pair;
  std::vector<std::string> stages(Robot::kStagesBroughtAbout.begin(), Robot::kStagesBroughtAbout.end());
  stages.insert(stages.end(), more.begin(), more.end());
  for (const char* way : {Robot::kBackKey, Robot::kKill}) {
    EXPECT_THAT(memory.exitsTaken, Contains(Pair(way, IsSupersetOf(stages))));
  }
  EXPECT_THAT(memory.exitsTaken, Contains(Pair(Robot::kMenuMap, IsSupersetOf(Robot::kMenuStages))));
  EXPECT_GT(memory.bonusGamesLeftBehind, 0);
}

TEST(Robot, PlaysEveryMachineAndBonusGame) {
  const Robot::Memory memory =
      Robot::play(seed(), Player{.level = levelOpeningEveryMachine(), .coins = 50'000'000}, spins());
  EXPECT_TRUE(memory.done);
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    EXPECT_TRUE(memory.machinesPlayed.contains(machine.id)) << "machine " << machine.name << " was not played";
    EXPECT_TRUE(memory.bonusGamesPlayed.contains(machine.id)) << "machine " << machine.name << " led to no bonus game";
  }
  expectToHaveLeftAtEveryStage(memory);
  EXPECT_THAT(memory.gamesCutOff, testing::IsSupersetOf(Robot::kSideGames));
  EXPECT_GT(memory.secondGamesTurnedAway, 0);
}

TEST(Robot, WorksItsWayUpAsANewPlayer) {
  // A new player rises through the levels quickly enough to be asked to leave by the level-up popup too.
  const std::vector<const char*> more{Robot::kLevelUp};
  const Robot::Memory memory = Robot::play(seed(), std::nullopt, spins(), more);
  EXPECT_TRUE(memory.done);
  EXPECT_TRUE(memory.books.accounts.contains("level")) << "the player rose no level";
  expectToHaveLeftAtEveryStage(memory, more);
  EXPECT_GT(memory.secondGamesTurnedAway, 0);
}

}  // namespace
}  // namespace test
