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

/// The robot has quit at every stage of a round that it saw, and left by the menu's map row at every one that the
/// menu reaches, including those that it brings about itself.
void expectToHaveLeftAtEveryStage(const Robot::Memory& memory) {
  using testing::Contains;
  using testing::IsSupersetOf;
  using testing::Pair;
  EXPECT_THAT(memory.stagesSeen,
              IsSupersetOf({Robot::kReelsStopping, Robot::kBigWin, Robot::kCountingUp, Robot::kLineBlinks,
                            Robot::kBonusWelcome, Robot::kFreeSpinWelcome, Robot::kFreeSpins}));
  EXPECT_THAT(memory.exitsTaken, Contains(Pair(Robot::kBackKey, memory.stagesSeen)));
  EXPECT_THAT(memory.exitsTaken, Contains(Pair(Robot::kMenuMap, IsSupersetOf(Robot::kMenuStages))));
  EXPECT_GT(memory.bonusGamesLeftBehind, 0);
}

TEST(Robot, PlaysEveryMachineAndBonusGame) {
  const Robot::Memory memory = Robot::play(seed(), Player{.level = 205, .coins = 50'000'000}, spins());
  EXPECT_TRUE(memory.done);
  EXPECT_EQ(memory.machinesPlayed.size(), 21);
  EXPECT_EQ(memory.bonusGamesPlayed.size(), 21);
  expectToHaveLeftAtEveryStage(memory);
}

TEST(Robot, WorksItsWayUpAsANewPlayer) {
  const Robot::Memory memory = Robot::play(seed(), std::nullopt, spins());
  EXPECT_TRUE(memory.done);
  EXPECT_GT(memory.books.accounts.at("level").entries, 0);
  EXPECT_TRUE(memory.stagesSeen.contains(Robot::kLevelUp));
  expectToHaveLeftAtEveryStage(memory);
}

}  // namespace
}  // namespace test
