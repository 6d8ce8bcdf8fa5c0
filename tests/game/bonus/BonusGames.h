#pragma once

#include <vector>

#include "game/data/catalogue/Machines.h"

namespace test {

/// For each of the catalogue's bonus games, the first machine that leads to it: the way to play them all.
inline std::vector<int> firstMachineOfEachBonusGame() {
  std::vector<int> machines;
  for (const catalogue::BonusGame& game : catalogue::kBonusGames) {
    for (const catalogue::Machine& machine : catalogue::kMachines) {
      if (machine.bonusId != game.id) continue;
      machines.push_back(machine.id);
      break;
    }
  }
  return machines;
}

}  // namespace test
