/*
 * Keeps the bet ladder in two static lists, where bet level n is entry n - 1.
 */
#include "game/data/tuning/BetConfig.h"

#include <algorithm>

void BetConfig::setBetConfigs(const std::vector<int>& bets, const std::vector<int>& requiredLevels) {
  _bets = bets;
  _requiredLevels = requiredLevels;
}

// The outer `max` makes the answer 1 even for an empty ladder, so `getBet` tests for that before
// it indexes.
int BetConfig::clampBetLevel(int betLevel) { return std::max(1, std::min(betLevel, getMaxBetLevelNoLevelLimit())); }

int BetConfig::getBet(int betLevel) { return _bets.empty() ? 0 : _bets[clampBetLevel(betLevel) - 1]; }

// The number of bets not above `coins` is itself the level: with bets 10, 50 and 100, 70 coins
// give 2.
int BetConfig::getBetLevelNoMoreThanCoin(int64_t coins) {
  return static_cast<int>(std::upper_bound(_bets.begin(), _bets.end(), coins) - _bets.begin());
}

int BetConfig::getMaxBetLevel(int playerLevel) {
  for (int betLevel = static_cast<int>(_requiredLevels.size()); betLevel > 1; --betLevel) {
    if (_requiredLevels[betLevel - 1] <= playerLevel) return betLevel;
  }
  return 1;
}

int BetConfig::getMaxBetLevelNoLevelLimit() { return static_cast<int>(_bets.size()); }
