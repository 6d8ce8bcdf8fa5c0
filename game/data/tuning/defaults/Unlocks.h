#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/catalogue/Worlds.h"

// The built-in levels at which the machines and the maps open, and the trail of stars that they lay out on each map.
// Header-only, so that the map art follows them too.
namespace defaults {

/// No player rises past it: the experience table has an entry for each level below it.
inline constexpr int kTopLevel = 210;

/// In the order of the catalogue's machines, a row for each map; they replace the catalogue's own. On a map each star
/// stands for one level, so between two machines lie as many stars as levels between their unlock levels.
// clang-format off
inline constexpr int kUnlockLevels[] = {
    0, 7, 17, 27, 37, 47, 57, 67,
    80, 90, 100, 110, 120, 130, 140, 150, 160,
    170, 180, 190, 200,
};
// clang-format on

namespace unlocks {

/// Stops the build at a machine without an unlock level; the compiler's note on this call shows the machine's name.
constexpr bool lacksAnUnlockLevel(std::string_view machine) {
  if (!machine.empty()) throw std::logic_error("this machine has no unlock level in kUnlockLevels");
  return false;
}

constexpr bool coverEveryMachine() {
  for (size_t index = std::size(kUnlockLevels); index < std::size(catalogue::kMachines); ++index) {
    if (lacksAnUnlockLevel(catalogue::kMachines[index].name)) return false;
  }
  return std::size(kUnlockLevels) == std::size(catalogue::kMachines);
}

}  // namespace unlocks

static_assert(unlocks::coverEveryMachine(), "one unlock level for each machine, no more");

/// The built-in unlock level of the machine of that id; -1 for none.
constexpr int unlockLevelOf(int machineId) {
  for (size_t index = 0; index < std::size(catalogue::kMachines); ++index) {
    if (catalogue::kMachines[index].id == machineId) return kUnlockLevels[index];
  }
  return -1;
}

/// The levels that a map's trail of stars stands for: from the one that opens its first machine up to the one that
/// opens the next map's, or up to the top level on the last map.
struct LevelSpan {
  int first;
  int end;
};

constexpr LevelSpan levelsOf(const catalogue::World& world) {
  const int next = catalogue::firstMachineOn(world.index + 1);
  return {unlockLevelOf(world.firstSlotId), next == 0 ? kTopLevel : unlockLevelOf(next)};
}

/// One stop on a trail: a machine or a star, by its place among the map's machines or stars.
struct TrailStop {
  enum class Kind { kMachine, kStar } kind;
  int index;
};

/// The stops of a map's trail in the order in which the player comes to them: each machine stands just before the
/// star of the level that opens it, and a machine that opens at the end of the levels stands at the trail's end.
/// Throws, naming the machine or the map, when the map's spots or stars do not fit its machines and their levels.
inline std::vector<TrailStop> trailOf(const catalogue::World& world) {
  const std::string map = "map " + std::to_string(world.index);
  const auto nameOf = [&](int place) {
    const catalogue::Machine* machine = catalogue::findMachine(world.getStartSlotId() + place);
    return "machine " + std::string(machine ? machine->name : "?");
  };
  const int machines = world.getSlotCount();
  const int spots = static_cast<int>(world.machines.size());
  if (spots < machines) throw std::runtime_error(nameOf(spots) + " has no spot on " + map);
  if (spots > machines) {
    throw std::runtime_error(map + " has " + std::to_string(spots) + " spots for its " + std::to_string(machines) +
                             " machines");
  }
  const LevelSpan levels = levelsOf(world);
  const int stars = world.getStarCount();
  if (stars != levels.end - levels.first) {
    throw std::runtime_error(map + " has " + std::to_string(stars) + " stars for the " +
                             std::to_string(levels.end - levels.first) + " levels from " +
                             std::to_string(levels.first) + " to " + std::to_string(levels.end));
  }

  std::vector<TrailStop> stops;
  int star = 0;
  for (int place = 0; place < machines; ++place) {
    const int level = unlockLevelOf(world.getStartSlotId() + place);
    if (level < levels.first + star || level > levels.end) {
      throw std::runtime_error(nameOf(place) + " opens at level " + std::to_string(level) + ", off the trail of " +
                               map + ", which goes on from level " + std::to_string(levels.first + star) + " to " +
                               std::to_string(levels.end));
    }
    for (; star < level - levels.first; ++star) stops.push_back({TrailStop::Kind::kStar, star});
    stops.push_back({TrailStop::Kind::kMachine, place});
  }
  for (; star < stars; ++star) stops.push_back({TrailStop::Kind::kStar, star});
  return stops;
}

}  // namespace defaults
