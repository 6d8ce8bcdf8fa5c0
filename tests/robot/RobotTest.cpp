#include "tests/robot/Robot.h"

// SLOTS_ROBOT_SEED and SLOTS_ROBOT_SPINS choose another game, or a longer one.

namespace test {
namespace {

int setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

uint32_t seed() { return setting("SLOTS_ROBOT_SEED", 1); }
int spins() { return setting("SLOTS_ROBOT_SPINS", 60); }

/// Leaving by the menu's map row, at every stage of a round that the menu is not hidden behind.
void expectToHaveLeftAtEveryStage(const Robot& robot) {
  EXPECT_THAT(robot.exitsTaken(),
              testing::Contains(
                  testing::Pair(Robot::kMenuMap, testing::IsSupersetOf({Robot::kReelsStopping, Robot::kCountingUp,
                                                                        Robot::kLineBlinks, Robot::kFreeSpins}))));
  EXPECT_GT(robot.bonusGamesLeftBehind(), 0);
}

TEST(Robot, PlaysEveryMachineAndBonusGame) {
  Robot robot(seed(), Player{.level = 205, .coins = 50'000'000});
  robot.play(spins());
  EXPECT_EQ(robot.machinesPlayed().size(), 21);
  EXPECT_EQ(robot.bonusGamesPlayed().size(), 21);
  expectToHaveLeftAtEveryStage(robot);
}

TEST(Robot, WorksItsWayUpAsANewPlayer) {
  Robot robot(seed(), std::nullopt);
  robot.play(spins());
  EXPECT_GT(Game::getInstance()->level, 1);
  expectToHaveLeftAtEveryStage(robot);
}

}  // namespace
}  // namespace test
