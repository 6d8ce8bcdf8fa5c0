#pragma once

/// Starts the machine's bonus game when three or more lie on one payline.
inline constexpr int kSymbolBonus = 1;
/// Stands in for any ordinary symbol, and pays by its own count as well.
inline constexpr int kSymbolWild = 2;
/// Awards free spins by its count anywhere in the window.
inline constexpr int kSymbolScatter = 3;
inline constexpr int kSymbolFishFood = 4;
/// The ordinary symbols are numbered from here without gaps.
inline constexpr int kSymbolFirstOrdinary = 1000;

/// How a symbol is presented; one of kind `kNone` takes no part in the win and fish-food effects.
enum class SymbolKind { kNone = 0, kPlainSpecial = 1, kHigh = 2, kBlinking = 3, kSpecial = 4, kFishFood = 5, kLow = 6 };
