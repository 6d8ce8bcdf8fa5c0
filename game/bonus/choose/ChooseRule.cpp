#include "game/bonus/choose/ChooseRule.h"

#include <algorithm>
#include <functional>

#include "core/util/Random.h"
#include "game/data/Coins.h"

using tav::Random;

namespace {

/// The most pieces that `total` is dealt in: half of it, rounded up, and no more than leave an object for the stop.
int64_t mostPieces(int64_t total) { return std::min<int64_t>((total + 1) / 2, choose::kObjects - 1); }

/// `total` in `count` pieces that differ by 1 at most, the largest first.
std::vector<int> piecesOf(int64_t total, int64_t count) {
  std::vector<int> pieces;
  for (; count > 0; --count) total -= pieces.emplace_back(static_cast<int>((total + count - 1) / count));
  return pieces;
}

}  // namespace

std::vector<int> choose::deal(const Weights& probs, const std::vector<int>& payout) {
  std::vector<int> values;
  if (const int64_t total = payout[Random::i32RandomUniformSelect(probs)]; total > 0) {
    const uint32_t wanted = Random::i32RandomUniform(1, static_cast<uint32_t>((total + 1) / 2));
    values = piecesOf(total, std::min<int64_t>(wanted, mostPieces(total)));
  }
  Random::shuffle(values);

  values.push_back(kStop);
  while (values.size() < kObjects) values.push_back(payout[Random::systemRandom() % payout.size()]);
  return values;
}

bool choose::isDeal(const Weights& probs, const std::vector<int>& payout, const std::vector<int>& values) {
  const auto stop = std::ranges::find(values, kStop);
  if (values.size() != kObjects || stop == values.end()) return false;
  // The decoys are drawn from the whole table, whatever their weights.
  if (!std::ranges::all_of(stop + 1, values.end(), [&](int value) { return std::ranges::count(payout, value) > 0; })) {
    return false;
  }

  std::vector<int> pieces(values.begin(), stop);
  std::ranges::sort(pieces, std::greater());
  const auto count = std::ssize(pieces);
  for (size_t drawn = 0; drawn < payout.size(); ++drawn) {
    const int64_t total = payout[drawn];
    if (!Random::i32CanSelect(probs, drawn)) continue;
    // A total of nothing is dealt in no pieces: the first pick finds the stop.
    if (total <= 0 ? count == 0 : count >= 1 && count <= mostPieces(total) && pieces == piecesOf(total, count)) {
      return true;
    }
  }
  return false;
}

int64_t choose::winAfter(int64_t win, int value, int64_t bet) {
  return value == kStop ? win - win / 2 : saturatingAdd(win, saturatingMul(bet, value));
}
