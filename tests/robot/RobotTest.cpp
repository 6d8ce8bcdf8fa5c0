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

TEST(Robot, PlaysEveryMachineAndBonusGame) {
  Robot robot(seed(), Player{.level = 205, .coins = 50'000'000});
  robot.play(spins());
  EXPECT_EQ(robot.machinesPlayed().size(), 21);
  EXPECT_EQ(robot.bonusGamesPlayed().size(), 21);
}

TEST(Robot, WorksItsWayUpAsANewPlayer) {
  Robot robot(seed(), std::nullopt);
  robot.play(spins());
  EXPECT_GT(Game::getInstance()->level, 1);
}

}  // namespace
}  // namespace test
