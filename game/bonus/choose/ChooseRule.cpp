#include "game/bonus/choose/ChooseRule.h"

#include <algorithm>

#include "core/util/Random.h"
#include "game/data/Coins.h"

using tav::Random;

std::vector<int> choose::deal(const Weights& probs, const std::vector<int>& payout) {
  std::vector<int> values;
  if (int64_t left = payout[Random::i32RandomUniformSelect(probs)]; left > 0) {
    const uint32_t wanted = Random::i32RandomUniform(1, static_cast<uint32_t>((left + 1) / 2));
    for (auto pieces = std::min<int64_t>(wanted, kObjects - 1); pieces > 0; --pieces) {
      left -= values.emplace_back(static_cast<int>((left + pieces - 1) / pieces));
    }
  }
  Random::shuffle(values);

  values.push_back(kStop);
  while (values.size() < kObjects) values.push_back(payout[Random::systemRandom() % payout.size()]);
  return values;
}

bool choose::isDeal(const std::vector<int>& values) {
  return values.size() == kObjects && std::ranges::count(values, kStop) == 1 &&
         std::ranges::all_of(values, [](int value) { return value >= kStop; });
}

int64_t choose::winAfter(int64_t win, int value, int64_t bet) {
  return value == kStop ? win - win / 2 : saturatingAdd(win, saturatingMul(bet, value));
}
