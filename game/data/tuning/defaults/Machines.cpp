/*
 * Fills the unlock levels, pay tables, symbol weights and probability groups of the catalogue's
 * machines. Pays are written down once per layout and weights once per layout and stack height;
 * `machinesWith` turns such a choice into machine ids, and `setPays` and `setOdds` store the rows
 * under each id. A new machine thus gets its tables by itself if its layout and height are among
 * those below; with another height it would get no weights.
 */
#include "game/data/catalogue/Machines.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/data/tuning/defaults/Defaults.h"
#include "game/data/tuning/defaults/Unlocks.h"

namespace defaults {
namespace {

// Has to cover the ranges in `symbolProbGroups`: `probabilityGroupsUsable` rejects more ranges
// than groups of weights.
constexpr int kGroups = 3;
// The run that the first number of a pay row stands for.
constexpr int kShortestRun = 3;

/// What a symbol pays for 3, 4 and 5 of it: line bets, or for the scatter free spins.
struct Pays {
  int symbol;
  // May be shorter than three; the longer runs then have no entry.
  std::vector<int> fromThree;
};

/// A symbol's weight in each probability group.
struct Odds {
  // The count of numbers in a row picks the constructor: two give the same weight to all groups,
  // four give each group its own.
  Odds(int symbol, uint32_t weight) : symbol(symbol), byGroup{weight, weight, weight} {}
  Odds(int symbol, uint32_t group0, uint32_t group1, uint32_t group2)
      : symbol(symbol), byGroup{group0, group1, group2} {}

  int symbol;
  std::array<uint32_t, kGroups> byGroup;
};

/// The machines of one layout, and of one height of stack when it is given: the tables below go by both.
std::vector<int> machinesWith(const catalogue::Layout& layout, std::optional<int> stackHeight = {}) {
  std::vector<int> ids;
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    // Layouts are compared by address, so a machine matches only if it points to that very
    // catalogue object. Without a height, all heights match.
    if (machine.layout == &layout && (!stackHeight || machine.stackHeight == *stackHeight)) ids.push_back(machine.id);
  }
  return ids;
}

void setPays(ServerConfig& config, const std::vector<int>& machines, std::initializer_list<Pays> rows) {
  // These three start with empty pay tables, so they are present in the map although no row below
  // gives them a pay.
  std::map<int, PayTable> tables{{kSymbolBonus, {}}, {kSymbolWild, {}}, {kSymbolFishFood, {}}};
  for (const Pays& row : rows) {
    int run = kShortestRun;
    // {5, 10, 15} becomes 5 for a run of 3, 10 for 4 and 15 for 5, while {80} sets only the run of
    // 3.
    for (const int pay : row.fromThree) tables[row.symbol][run++] = pay;
  }
  // Replaces the machine's whole table, so a second call for the same machine would drop the first
  // one's rows.
  for (const int machine : machines) config.slotPayTables[machine] = tables;
}

void setOdds(ServerConfig& config, const std::vector<int>& machines, std::initializer_list<Odds> rows) {
  // Only the first call changes the size. Later ones keep what is there, so the machines of all
  // the calls gather in the same three groups.
  config.slotSymbolProbs.resize(kGroups);
  for (int group = 0; group < kGroups; ++group) {
    for (const int machine : machines) {
      // Stored by group, then machine, then symbol; a repeated symbol would overwrite its earlier
      // weight.
      for (const Odds& row : rows) config.slotSymbolProbs[group][machine][row.symbol] = row.byGroup[group];
    }
  }
}

// clang-format off
void fillPays(ServerConfig& config) {
  setPays(config, machinesWith(catalogue::kLayout3x5), {
      {kSymbolScatter, { 5,  10,  15}},
      {1000,           {25,  50, 250}},
      {1001,           {20,  50, 200}},
      {1002,           {15,  35, 150}},
      {1003,           {10,  25, 100}},
      {1004,           { 5,  15,  50}},
      {1005,           { 5,  10,  40}},
      {1006,           { 5,  10,  30}},
  });
  // Here the line symbols have one pay each, for a run of 3; only the scatter has numbers for 4
  // and 5.
  setPays(config, machinesWith(catalogue::kLayout3x3), {
      {kSymbolScatter, { 5,  10,  15}},
      {1000,           {80}},
      {1001,           {20}},
      {1002,           {15}},
      {1003,           {10}},
      {1004,           { 8}},
      {1005,           { 6}},
  });
  setPays(config, machinesWith(catalogue::kLayout4x5), {
      {kSymbolScatter, { 5,  10,  15}},
      {1000,           {25, 100, 300}},
      {1001,           {20,  50, 200}},
      {1002,           {15,  50, 150}},
      {1003,           {15,  50, 100}},
      {1004,           {15,  50, 100}},
      {1005,           {10,  30,  75}},
      {1006,           { 5,  20,  50}},
      {1007,           { 5,  15,  50}},
      {1008,           { 5,  10,  40}},
      {1009,           { 5,  10,  30}},
  });
}

// From group to group the wild gives weight to the cheapest symbol, so a machine's total stays the same.
void fillOdds(ServerConfig& config) {
  // The total is 181100 in each group: from the first to the last the wild drops by 2100, from
  // 14500 to 12400, and symbol 1006 rises by as much, from 26400 to 28500. A change to one weight
  // needs its counterpart to keep that.
  setOdds(config, machinesWith(catalogue::kLayout3x5, 1), {
      {kSymbolBonus,     7700},
      {kSymbolWild,     14500, 13900, 12400},
      {kSymbolScatter,   5500},
      {kSymbolFishFood,  6000},
      {1000,            18000},
      {1001,            18000},
      {1002,            19000},
      {1003,            20000},
      {1004,            22000},
      {1005,            24000},
      {1006,            26400, 27000, 28500},
  });
  setOdds(config, machinesWith(catalogue::kLayout3x3, 2), {
      {kSymbolBonus,    16000},
      {kSymbolWild,     18000, 17200, 15200},
      {kSymbolScatter,   8300},
      {kSymbolFishFood,  8800},
      {1000,             3500},
      {1001,            12000},
      {1002,            15000},
      {1003,            21000},
      {1004,            21000},
      {1005,            30800, 31600, 33600},
  });
  // Differs from the stacks of 2 only in moving 500 from symbol 1000 to symbol 1005, so the total
  // is 154400 for both heights.
  setOdds(config, machinesWith(catalogue::kLayout3x3, 3), {
      {kSymbolBonus,    16000},
      {kSymbolWild,     18000, 17200, 15200},
      {kSymbolScatter,   8300},
      {kSymbolFishFood,  8800},
      {1000,             3000},
      {1001,            12000},
      {1002,            15000},
      {1003,            21000},
      {1004,            21000},
      {1005,            31300, 32100, 34100},
  });
  setOdds(config, machinesWith(catalogue::kLayout4x5, 2), {
      {kSymbolBonus,     9500},
      {kSymbolWild,     23000, 22200, 20200},
      {kSymbolScatter,   6250},
      {kSymbolFishFood,  6800},
      {1000,            16000},
      {1001,            16000},
      {1002,            19000},
      {1003,            20000},
      {1004,            22000},
      {1005,            22000},
      {1006,            22000},
      {1007,            22000},
      {1008,            27200},
      {1009,            29100, 29900, 31900},
  });
  // The steps between groups are 700 and then 2000 here, against 800 and 2000 for the stacks of 2.
  setOdds(config, machinesWith(catalogue::kLayout4x5, 3), {
      {kSymbolBonus,     9500},
      {kSymbolWild,     20100, 19400, 17400},
      {kSymbolScatter,   6250},
      {kSymbolFishFood,  6800},
      {1000,            16000},
      {1001,            16000},
      {1002,            19000},
      {1003,            20000},
      {1004,            22000},
      {1005,            22000},
      {1006,            22000},
      {1007,            22000},
      {1008,            28500},
      {1009,            30500, 31200, 33200},
  });
}
// clang-format on

void fillUnlockLevels(ServerConfig& config) {
  // The two arrays are matched by position, so their order must agree, and `kUnlockLevels` must
  // not be longer than `kMachines`. A machine beyond its end would get no unlock level from this
  // loop.
  for (size_t index = 0; index < std::size(kUnlockLevels); ++index) {
    config.slotUnlockLevels[catalogue::kMachines[index].id] = kUnlockLevels[index];
  }
  // The server's tables end with a machine past the last, switched off; nothing looks it up.
  config.slotUnlockLevels[static_cast<int>(std::size(catalogue::kMachines)) + 1] = -1;
}

}  // namespace

// The three calls write different tables, so their order does not matter. As for the balance
// ranges set last, 2'000'000 lies in both the second and the third, while 500'000 lies only in the
// second.
void fillMachines(ServerConfig& config) {
  fillUnlockLevels(config);
  fillPays(config);
  fillOdds(config);
  // The last two overlap, so that a balance near their border does not change group with every spin.
  config.symbolProbGroups = {{0, 0}, {1, 5'000'000}, {1'000'000, 100'000'000}};
}

}  // namespace defaults
