#pragma once

#include <cmath>
#include <cstddef>
#include <span>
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

/// In the order of the catalogue's machines, a row for each map; they replace the catalogue's own, which hold the same
/// (0 on those of the first catalogue that were open from the start). On a map each star stands for one level, so
/// between two machines lie as many stars as levels between their unlock levels.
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

/// The machines of the first catalogue, whose rows kept the levels that it opened them at before any tuning came.
inline constexpr int kFirstCatalogueMachines = 21;

/// Stops the build at a machine whose catalogue row holds another unlock level than the default tuning's; the
/// compiler's note on this call shows the machine's name.
constexpr bool opensAtAnotherLevel(std::string_view machine) {
  if (!machine.empty())
    throw std::logic_error("this machine's row in kMachines holds another level than kUnlockLevels");
  return false;
}

/// The name of the first of `machines` whose row holds another unlock level than `levels` gives it, in the same order;
/// empty when there is none. One of the first catalogue may hold 0 instead, for it was open from the start.
constexpr std::string_view atAnotherLevel(std::span<const catalogue::Machine> machines, std::span<const int> levels) {
  for (size_t index = 0; index < machines.size() && index < levels.size(); ++index) {
    const catalogue::Machine& machine = machines[index];
    const bool openFromTheStart = machine.id <= kFirstCatalogueMachines && machine.unlockLevel == 0;
    if (machine.unlockLevel != levels[index] && !openFromTheStart) return machine.name;
  }
  return {};
}

}  // namespace unlocks

static_assert(unlocks::coverEveryMachine(), "one unlock level for each machine, no more");
static_assert(!unlocks::opensAtAnotherLevel(unlocks::atAnotherLevel(catalogue::kMachines, kUnlockLevels)),
              "each row of the catalogue holds the default tuning's unlock level");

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

/// The place among the map's stars of the one nearest to `spot`.
constexpr int nearestStar(const catalogue::World& world, catalogue::Spot spot) {
  int nearest = 0;
  float least = HUGE_VALF;
  for (int star = 0; star < world.getStarCount(); ++star) {
    const float dx = world.getStarPos(star).x - spot.x;
    const float dy = world.getStarPos(star).y - spot.y;
    if (dx * dx + dy * dy < least) {
      least = dx * dx + dy * dy;
      nearest = star;
    }
  }
  return nearest;
}

/// The stops of a map's trail in the order in which the player comes to them: each machine stands just before the
/// star of the level that opens it, and a machine that opens at the end of the levels stands at the trail's end.
/// Throws, naming the machine or the map, when the map's spots or stars do not fit its machines and their levels, or
/// when a machine's spot lies nearer another star than the two between which its level sets it: the trail would lead
/// to it by stars of levels that it does not wait for.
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
    const int next = level - levels.first;
    const int beside = nearestStar(world, world.getSlotIconPos(place));
    if (beside != next - 1 && beside != next) {
      const auto levelOf = [&](int at) { return std::to_string(levels.first + at); };
      const std::string way = next == 0 ? "before the star of level " + levelOf(next)
                              : next == stars
                                  ? "after the star of level " + levelOf(next - 1)
                                  : "between the stars of levels " + levelOf(next - 1) + " and " + levelOf(next);
      const catalogue::Spot spot = world.getSlotIconPos(place);
      throw std::runtime_error(nameOf(place) + " opens at level " + std::to_string(level) + ", so the trail of " + map +
                               " comes to it " + way + ", yet its spot (" + std::to_string(std::lround(spot.x)) + ", " +
                               std::to_string(std::lround(spot.y)) + ") lies beside the star of level " +
                               levelOf(beside));
    }
    for (; star < next; ++star) stops.push_back({TrailStop::Kind::kStar, star});
    stops.push_back({TrailStop::Kind::kMachine, place});
  }
  for (; star < stars; ++star) stops.push_back({TrailStop::Kind::kStar, star});
  return stops;
}

}  // namespace defaults
