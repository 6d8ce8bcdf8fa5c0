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
  /// Holds until the tuning sets another.
  int unlockLevel;
  const Layout* layout;
  int bonusId;
  /// The cells that the first ordinary symbol covers; every other symbol covers one.
  int stackHeight;
  SymbolKind specialsKind = SymbolKind::kSpecial;
};

// clang-format off
inline constexpr Machine kMachines[] = {
  // id  name          unlock  layout       bonus  stack
    { 1, "sea",             0, &kLayout3x5,     1,     1, SymbolKind::kPlainSpecial},
    { 2, "egypt",           0, &kLayout3x3,     2,     2},
    { 3, "adventure",       0, &kLayout4x5,     3,     2},
    { 4, "japan",          27, &kLayout3x5,     4,     1},
    { 5, "china",          37, &kLayout3x3,     5,     3},
    { 6, "pirate",         47, &kLayout4x5,     6,     3},
    { 7, "windmill",       57, &kLayout3x5,     7,     1},
    { 8, "castle",         67, &kLayout4x5,     8,     3},
    { 9, "russia",         80, &kLayout3x3,     9,     2},
    {10, "aerospace",      90, &kLayout4x5,    10,     2},
    {11, "maya",          100, &kLayout3x5,    11,     1},
    {12, "dinosaur",        0, &kLayout3x3,    12,     2},
    {13, "kaogu",           0, &kLayout4x5,    13,     2},
    {14, "snow",            0, &kLayout3x5,    14,     1},
    {15, "england",         0, &kLayout3x3,    15,     2},
    {16, "middleeast",      0, &kLayout4x5,    16,     3},
    {17, "brazil",          0, &kLayout3x5,    17,     1},
    {18, "sydney",          0, &kLayout3x3,    18,     2},
    {19, "automobile",      0, &kLayout4x5,    19,     3},
    {20, "lighthouse",      0, &kLayout3x5,    20,     1},
    {21, "cruise",          0, &kLayout3x3,    18,     2},
};
// clang-format on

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
