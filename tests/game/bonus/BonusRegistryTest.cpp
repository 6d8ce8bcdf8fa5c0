/*
 * Fills the bonus configurations first, then looks up each catalogue machine's bonus id and
 * expects a configuration with a factory, naming the machine when either is missing.
 */
#include <gmock/gmock.h>

#include <string>

#include "game/bonus/BonusRegistry.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/tuning/ConfigMan.h"

namespace {

TEST(BonusRegistry, RegistersTheBonusGameOfEveryMachine) {
  initBonusConfigs();
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    const BonusConfig* config = ConfigMan::getInstance()->getBonusConfig(machine.bonusId);
    EXPECT_TRUE(config && config->factory) << "machine " << machine.name << " has no registered bonus game";
  }
}

}  // namespace
