#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tuning/TuningTables.h"

/// The choose-until-stop game's deal and pay.
namespace choose {

inline constexpr size_t kObjects = 10;
inline constexpr int kStop = 0;

/// What the picks will find, in their order and whichever objects they fall on: a drawn total in nearly equal pieces,
/// then the stop, then decoys that are only shown. The values are multiples of the bet.
std::vector<int> deal(const Weights& probs, const std::vector<int>& payout);

/// Whether `deal` could have dealt `values` from these tables: the pieces of a total that the weights can draw, the
/// stop, and decoys from the payouts.
bool isDeal(const Weights& probs, const std::vector<int>& payout, const std::vector<int>& values);

/// The running win after a pick has found `value`: the stop halves it, rounding up.
int64_t winAfter(int64_t win, int value, int64_t bet);

}  // namespace choose
