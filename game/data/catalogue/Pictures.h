#pragma once

#include <string>
#include <string_view>

#include "game/data/catalogue/Symbols.h"

// Where the pictures of symbols and paylines lie. `machine` and `layout` are names; paylines count from 0.
namespace catalogue {

inline std::string twoDigits(int number) { return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number); }

inline std::string machineRoot(std::string_view machine) { return std::string(machine) + "/"; }

/// What the files of a symbol inside its machine's folder are named after.
inline std::string symbolStem(int symbolId) {
  if (symbolId >= kSymbolFirstOrdinary) return twoDigits(symbolId - kSymbolFirstOrdinary + 1);
  if (symbolId == kSymbolBonus) return "bonus";
  return symbolId == kSymbolScatter ? "scatter" : "wild";
}

inline std::string fishFoodPicture(std::string_view layout) { return "ui/fish/food_" + std::string(layout) + ".png"; }

inline std::string symbolPicture(std::string_view machine, std::string_view layout, int symbolId) {
  if (symbolId == kSymbolFishFood) return fishFoodPicture(layout);
  return machineRoot(machine) + symbolStem(symbolId) + ".png";
}

/// The path of a symbol's win animation, without an extension.
inline std::string symbolEffect(std::string_view machine, int symbolId) {
  return machineRoot(machine) + symbolStem(symbolId) + "_effect";
}

inline std::string frameRoot(std::string_view layout) { return "ui/scheme/" + std::string(layout) + "/frame/"; }
inline std::string lineRoot(std::string_view layout) { return "ui/scheme/" + std::string(layout) + "/line/"; }
inline std::string numberRoot(std::string_view layout) { return "ui/scheme/" + std::string(layout) + "/number/"; }

/// The name of a payline's picture below any of the three roots.
inline std::string paylineFile(int payline) { return twoDigits(payline + 1) + ".png"; }

}  // namespace catalogue
