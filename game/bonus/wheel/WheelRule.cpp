/*
 * Holds one wheel at its current level, which picks the row of both the weights and the payout
 * table. A spin only names a sector and changes no state; moving up takes a separate climb, which
 * deals the sectors again. A kept game skips that deal and gets its old order back through resume.
 */
#include "game/bonus/wheel/WheelRule.h"

#include <algorithm>

#include "core/util/Random.h"

using tav::Random;

WheelRule::WheelRule(std::vector<Weights> probs, std::vector<std::pair<int, int>> payout, int64_t bet)
    : _probs(std::move(probs)), _payout(std::move(payout)), _bet(bet) {
  Random::shuffle(_classes);
}

int64_t WheelRule::getCoinReward(int prizeClass) const {
  const auto [lowest, highest] = _payout[_wheelLevel];
  // The prizes rise in six equal steps from class 1. The division truncates: with a bet of 100 and
  // a payout of 2 to 10, the step is 800 / 6 = 133, so class 7 pays 200 + 798 = 998.
  const int64_t step = _bet * (int64_t{highest} - lowest) / (kHighestClass - 1);
  return _bet * lowest + step * (prizeClass - 1);
}

int WheelRule::spin() const {
  // The weights choose the class first, so having two sectors does not double a prize's odds
  // against the single climb sector.
  const auto resultClass = static_cast<int>(Random::i32RandomUniformSelect(_probs[_wheelLevel]));
  std::vector<int> sectors;
  for (int sector = 0; sector < kSectors; ++sector) {
    if (classOf(sector) == resultClass) sectors.push_back(sector);
  }
  return sectors[Random::i32RandomUniform(sectors.size() - 1)];
}

bool WheelRule::canStopOn(int prizeClass) const {
  return prizeClass >= 0 && Random::i32CanSelect(_probs[_wheelLevel], prizeClass);
}

void WheelRule::climb() {
  ++_wheelLevel;
  Random::shuffle(_classes);
}

bool WheelRule::resume(int wheelLevel, const std::vector<int>& classes) {
  const auto levels = static_cast<int>(std::min(_probs.size(), _payout.size()));
  std::vector<int> dealt(classes);
  std::vector<int> wheel(_classes.begin(), _classes.end());
  std::ranges::sort(dealt);
  std::ranges::sort(wheel);
  // Equal sorted lists also prove that `classes` has exactly kSectors entries, so the copy below
  // fits the array. Nothing is assigned before the last check, so a refusal leaves the wheel as it
  // was.
  if (wheelLevel < 0 || wheelLevel >= levels || dealt != wheel) return false;
  // Each level below was left by a spin that climbed.
  for (int below = 0; below < wheelLevel; ++below) {
    if (!Random::i32CanSelect(_probs[below], kClimb)) return false;
  }
  _wheelLevel = wheelLevel;
  std::ranges::copy(classes, _classes.begin());
  return true;
}
