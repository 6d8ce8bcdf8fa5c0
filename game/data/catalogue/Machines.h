#pragma once

#include <string_view>
#include <vector>

#include "game/data/catalogue/Layouts.h"
#include "game/data/catalogue/Symbols.h"

namespace catalogue {

/// What is fixed about one machine; its odds and pays come with the tuning.
struct Machine {
  int id;
  /// Also the name of its art folder.
  std::string_view name;
  /// The map on which it stands, from 1; the machines of a map have consecutive ids.
  int world;
  /// Holds until the tuning sets another.
  int unlockLevel;
  const Layout* layout;
  /// One of `kBonusGames`.
  int bonusId;
  /// The cells that the first ordinary symbol covers; every other symbol covers one.
  int stackHeight;
  SymbolKind specialsKind = SymbolKind::kSpecial;
};

// clang-format off
inline constexpr Machine kMachines[] = {
  // id  name          world  unlock  layout       bonus  stack
    { 1, "sea",            1,     0, &kLayout3x5,     1,     1, SymbolKind::kPlainSpecial},
    { 2, "egypt",          1,     0, &kLayout3x3,     2,     2},
    { 3, "adventure",      1,     0, &kLayout4x5,     3,     2},
    { 4, "japan",          1,    27, &kLayout3x5,     4,     1},
    { 5, "china",          1,    37, &kLayout3x3,     5,     3},
    { 6, "pirate",         1,    47, &kLayout4x5,     6,     3},
    { 7, "windmill",       1,    57, &kLayout3x5,     7,     1},
    { 8, "castle",         1,    67, &kLayout4x5,     8,     3},
    { 9, "russia",         2,    80, &kLayout3x3,     9,     2},
    {10, "aerospace",      2,    90, &kLayout4x5,    10,     2},
    {11, "maya",           2,   100, &kLayout3x5,    11,     1},
    {12, "dinosaur",       2,     0, &kLayout3x3,    12,     2},
    {13, "kaogu",          2,     0, &kLayout4x5,    13,     2},
    {14, "snow",           2,     0, &kLayout3x5,    14,     1},
    {15, "england",        2,     0, &kLayout3x3,    15,     2},
    {16, "middleeast",     2,     0, &kLayout4x5,    16,     3},
    {17, "brazil",         2,     0, &kLayout3x5,    17,     1},
    {18, "sydney",         3,     0, &kLayout3x3,    18,     2},
    {19, "automobile",     3,     0, &kLayout4x5,    19,     3},
    {20, "lighthouse",     3,     0, &kLayout3x5,    20,     1},
    {21, "cruise",         3,     0, &kLayout3x3,    18,     2},
};
// clang-format on

/// The four kinds of bonus game. A theme gives one of them its pictures, places and sounds.
enum class BonusFamily { kWheel, kMatchTwo, kHiLo, kChoose };

/// One bonus game: a family in one theme. Several machines may lead to the same game.
struct BonusGame {
  int id;
  /// The theme's name; the registry finds the game's screen by it.
  std::string_view theme;
  BonusFamily family;
};

// clang-format off
inline constexpr BonusGame kBonusGames[] = {
    { 1, "roulette",   BonusFamily::kWheel},
    { 2, "egypt",      BonusFamily::kMatchTwo},
    { 3, "adventure",  BonusFamily::kHiLo},
    { 4, "japan",      BonusFamily::kMatchTwo},
    { 5, "china",      BonusFamily::kHiLo},
    { 6, "pirate",     BonusFamily::kChoose},
    { 7, "windmill",   BonusFamily::kMatchTwo},
    { 8, "castle",     BonusFamily::kHiLo},
    { 9, "russia",     BonusFamily::kMatchTwo},
    {10, "aerospace",  BonusFamily::kHiLo},
    {11, "maya",       BonusFamily::kChoose},
    {12, "dinosaur",   BonusFamily::kHiLo},
    {13, "kaogu",      BonusFamily::kMatchTwo},
    {14, "snow",       BonusFamily::kWheel},
    {15, "england",    BonusFamily::kMatchTwo},
    {16, "middleeast", BonusFamily::kHiLo},
    {17, "brazil",     BonusFamily::kMatchTwo},
    {18, "sydney",     BonusFamily::kWheel},
    {19, "automobile", BonusFamily::kHiLo},
    {20, "lighthouse", BonusFamily::kMatchTwo},
};
// clang-format on

/// The machine of that id, or null.
constexpr const Machine* findMachine(int id) {
  for (const Machine& machine : kMachines) {
    if (machine.id == id) return &machine;
  }
  return nullptr;
}

/// The bonus game of that id, or null.
constexpr const BonusGame* bonusGame(int id) {
  for (const BonusGame& game : kBonusGames) {
    if (game.id == id) return &game;
  }
  return nullptr;
}

/// The id of the first machine on map `world`, or 0 when none stands there.
constexpr int firstMachineOn(int world) {
  for (const Machine& machine : kMachines) {
    if (machine.world == world) return machine.id;
  }
  return 0;
}

constexpr int machinesOn(int world) {
  int count = 0;
  for (const Machine& machine : kMachines) count += machine.world == world ? 1 : 0;
  return count;
}

struct Symbol {
  int id;
  SymbolKind kind;
  int height = 1;
};

/// Every symbol that `machine` can show, by ascending id.
inline std::vector<Symbol> symbolsOf(const Machine& machine) {
  constexpr int kHighSymbols = 5;
  std::vector<Symbol> symbols{{kSymbolBonus, machine.specialsKind},
                              {kSymbolWild, machine.specialsKind},
                              {kSymbolScatter, machine.specialsKind},
                              {kSymbolFishFood, SymbolKind::kFishFood}};
  for (int rank = 0; rank < machine.layout->ordinarySymbols; ++rank) {
    symbols.push_back({.id = kSymbolFirstOrdinary + rank,
                       .kind = rank < kHighSymbols ? SymbolKind::kHigh : SymbolKind::kLow,
                       .height = rank == 0 ? machine.stackHeight : 1});
  }
  return symbols;
}

}  // namespace catalogue
