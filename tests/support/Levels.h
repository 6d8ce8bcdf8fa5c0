#pragma once

#include <algorithm>

#include "game/data/catalogue/Machines.h"
#include "game/data/tuning/DefaultTuning.h"

// Player levels that the built-in tuning gives a meaning to, for the catalogue as it stands.
namespace test {

/// The level at which every machine of the catalogue has opened.
inline int levelOpeningEveryMachine() {
  const ServerConfig tuning = defaultTuning();
  int level = 1;
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    level = std::max(level, tuning.slotUnlockLevels.at(machine.id));
  }
  return level;
}

/// The level that opens map `world`, counted from 1, with its first machine.
inline int firstLevelOf(int world) { return defaultTuning().slotUnlockLevels.at(catalogue::firstMachineOn(world)); }

}  // namespace test
