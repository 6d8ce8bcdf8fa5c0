#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/data/machine/SymbolConfig.h"
#include "game/data/tuning/DateTimeRange.h"
#include "game/data/tuning/ExtraFishConfig.h"
#include "game/data/tuning/LotteryConfig.h"
#include "game/data/tuning/News.h"

/// The weights of a draw; an entry is chosen in proportion to its weight.
using Weights = std::vector<uint32_t>;
/// The entry under the greatest key not above the player's level applies.
template <class Value>
using ByLevel = std::map<int, Value>;
/// Machine id to symbol id to pay table.
using MachinePayTables = std::map<int, std::map<int, PayTable>>;
/// Machine id to weights.
using MachineWeights = std::map<int, SymbolWeights>;
/// The food that makes one fish, and the coins that the fish brings.
using FishEconomic = std::pair<int64_t, int64_t>;

/// The tables that `ConfigMan` holds just as the server sends them.
/// Coins are in hundredths and times in seconds; the payouts of bonus games are multiples of the bet.
struct TuningTables {
  /// Entry L: the experience needed to leave level L. Its length is the top level.
  std::vector<int64_t> levelExps;
  /// Entry L - 1: the coins for reaching level L.
  std::vector<int> levelRewardCoins;
  /// By probability group, its range [low, high) of balances.
  std::vector<std::pair<int64_t, int64_t>> symbolProbGroups;
  /// How many spins after a purchase use which probability group.
  int purchaseProtectProbTimes = 0;
  int purchaseProtectProbGroup = 0;

  /// The timed bonus: its full amount, the time it takes to fill, and the time before it may be collected again.
  ByLevel<int> levelBonusCoins;
  ByLevel<int> levelBonusInterval;
  ByLevel<int> levelBonusCollectableInterval;

  /// By wheel level, the weights of the prize classes; class 0 climbs to the next level.
  std::vector<Weights> rouletteProbs;
  /// By wheel level, the lowest and the highest prize.
  std::vector<std::pair<int, int>> roulettePayout;
  Weights matchTwoBonusGameProbs;
  std::vector<int> matchTwoBonusGamePayout;
  Weights chooseBonusGameProbs;
  std::vector<int> chooseBonusGamePayout;
  Weights hiloBonusGameProbs;
  std::vector<int> hiloBonusGamePayout;

  ByLevel<FishEconomic> fishEconomics;
  /// The player levels at which the tank's fish grows, ascending.
  std::vector<int> fishLevelUps;
  std::map<int, ExtraFishConfig> extraFishConfigs;

  /// Percent of the highest bet open to the player.
  std::vector<int> chestPayout;
  Weights chestProbs;
  int chestInterval = 0;
  /// Percent of the experience that the player's level needs.
  std::vector<int> meteorPayout;
  Weights meteorProbs;
  int meteorInterval = 0;

  int rateRewardCoins = 0;
  int dailyFirstShareRewardCoins = 0;
  /// Notification id to the percent of bought coins granted while that notification is in effect.
  std::map<int, int> discountPercents;
  std::map<int, LotteryConfig> lotteryConfigs;

  /// The level that opens each world map; a negative entry announces a map to come.
  std::vector<int> mapUnlockLevels;
  /// The newest first.
  std::vector<News> news;
  std::vector<DateTimeRange> night;
  std::vector<DateTimeRange> fireworksTime;
  /// Machine m has fireworks when bit (m - 1) % 32 of entry (m - 1) / 32 is set.
  std::vector<int> fireworksMask;
};
