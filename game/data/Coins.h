#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// Coins and experience are counted in hundredths.
inline constexpr int64_t kOneCoin = 100;

// Amounts come from the server and from doubling, so their arithmetic stops at the ends of the range and never wraps.

template <std::signed_integral Int>
constexpr Int saturate(__int128 value) {
  return static_cast<Int>(
      std::clamp<__int128>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

/// The result has the type of `total`.
template <std::signed_integral Int>
constexpr Int saturatingAdd(Int total, int64_t amount) {
  return saturate<Int>(static_cast<__int128>(total) + amount);
}

constexpr int64_t saturatingSub(int64_t total, int64_t amount) {
  return saturate<int64_t>(static_cast<__int128>(total) - amount);
}

constexpr int64_t saturatingMul(int64_t amount, int64_t factor) {
  return saturate<int64_t>(static_cast<__int128>(amount) * factor);
}

/// `amount` x `factor` / `divisor`, truncated toward zero; exact even where the product alone would not fit.
constexpr int64_t mulDiv(int64_t amount, int64_t factor, int64_t divisor) {
  return saturate<int64_t>(static_cast<__int128>(amount) * factor / divisor);
}

constexpr int64_t percentOf(int64_t amount, int percent) { return mulDiv(amount, percent, 100); }
