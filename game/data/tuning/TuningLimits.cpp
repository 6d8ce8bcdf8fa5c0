/*
 * Answers, for each group of tables, whether the game can run on it, and changes nothing. The
 * bonus games and the lotteries share `drawsWithin`, which ties weights to prizes by position, and
 * some add limits of their own. The overloads that take a ServerConfig pass its two lists on to
 * those that take bare lists, so one rule serves both kinds of caller.
 */
#include "game/data/tuning/TuningLimits.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace tuning {
namespace {

constexpr size_t kPrizeWheelClasses = 8;
// With 16 tiles and at most 15 different values, two tiles must match.
constexpr size_t kMaxMatchTwoValues = 15;
constexpr size_t kMinHiloPayouts = 2;
constexpr size_t kMaxHiloWins = 11;
constexpr size_t kChestWheelSectors = 6;

// The 64-bit start value makes the whole sum 64 bits wide. Two weights of 3'000'000'000 would wrap
// to 1'705'032'704 in 32 bits and pass `sumFits` unnoticed.
uint64_t sumOf(const Weights& weights) { return std::accumulate(weights.begin(), weights.end(), uint64_t{0}); }

/// A draw sums its weights in 32 bits.
bool sumFits(const Weights& weights) { return sumOf(weights) <= std::numeric_limits<uint32_t>::max(); }

/// Whether every draw lands on a prize. Weights that are missing or all 0 draw the first.
bool drawsWithin(const Weights& weights, const auto& prizes) {
  // Fewer weights than prizes will do, since the surplus prizes are just not drawn; a surplus
  // weight would point past the last prize.
  return !prizes.empty() && weights.size() <= prizes.size() && sumFits(weights);
}

bool definesItem(const ServerConfig& config, int64_t itemId) {
  const auto isIt = [itemId](const ItemConfig& item) { return item.itemId == itemId; };
  return std::ranges::any_of(config.limitedSpinExpMultiplyItemConfigs, isIt) ||
         std::ranges::any_of(config.limitedSpinWinMultiplyItemConfigs, isIt);
}

}  // namespace

bool levelExpsUsable(const ServerConfig& config) {
  // The test for empty has to come first: `std::ranges::min` is undefined on an empty range.
  return !config.levelExps.empty() && std::ranges::min(config.levelExps) >= 0;
}

bool betsUsable(const ServerConfig& config) {
  const std::vector<int>& bets = config.betLevels;
  // As the bets are sorted, a positive first one makes them all positive. Equal neighbours pass.
  return !bets.empty() && bets.front() > 0 && std::ranges::is_sorted(bets) &&
         bets.size() == config.betLevelRequiredLevels.size();
}

bool probabilityGroupsUsable(const ServerConfig& config) {
  // Spare groups of weights are allowed; a range without a group is not.
  return !config.symbolProbGroups.empty() && config.symbolProbGroups.size() <= config.slotSymbolProbs.size();
}

bool prizeWheelUsable(const ServerConfig& config) {
  const size_t levels =
      std::min({config.rouletteProbs.size(), config.roulettePayout.size(), size_t{kPrizeWheelLevels}});
  // Follows the climb from the first level. The built-in rows climb with 16000 and 2000, then the
  // third has 0 and ends it with true. Rows behind such a level cannot be reached and are not
  // looked at.
  for (size_t level = 0; level < levels; ++level) {
    const Weights& weights = config.rouletteProbs[level];
    if (weights.size() != kPrizeWheelClasses || !sumFits(weights)) return false;
    // The first class climbs, and weights that are all 0 draw it too.
    if (weights.front() == 0 && sumOf(weights) > 0) return true;
  }
  // Each level looked at could climb, so the climb might run past the last one.
  return false;
}

bool matchTwoUsable(const ServerConfig& config) {
  return matchTwoUsable(config.matchTwoBonusGameProbs, config.matchTwoBonusGamePayout);
}

bool matchTwoUsable(const Weights& probs, const std::vector<int>& payout) {
  // The set counts distinct payouts, so repeated ones do not use up the limit.
  return drawsWithin(probs, payout) && std::set<int>(payout.begin(), payout.end()).size() <= kMaxMatchTwoValues;
}

bool chooseUsable(const ServerConfig& config) {
  return chooseUsable(config.chooseBonusGameProbs, config.chooseBonusGamePayout);
}

bool chooseUsable(const Weights& probs, const std::vector<int>& payout) { return drawsWithin(probs, payout); }

bool hiloUsable(const ServerConfig& config) {
  return hiloUsable(config.hiloBonusGameProbs, config.hiloBonusGamePayout);
}

bool hiloUsable(const Weights& probs, const std::vector<int>& payout) {
  return drawsWithin(probs, payout) && payout.size() >= kMinHiloPayouts && probs.size() <= kMaxHiloWins;
}

bool chestWheelUsable(const Weights& probs, const std::vector<int>& payout) {
  return probs.size() == kChestWheelSectors && payout.size() == kChestWheelSectors && sumFits(probs);
}

bool lotteriesUsable(const ServerConfig& config) {
  for (const auto& [id, lottery] : config.lotteryConfigs) {
    if (!drawsWithin(lottery.probs, lottery.rewards)) return false;
    for (const LotteryReward& reward : lottery.rewards) {
      // `param1` is an item id only for this type; for coins it is an amount, so it must not be
      // looked up.
      if (reward.type == LotteryReward::Type::kItem && !definesItem(config, reward.param1)) return false;
    }
  }
  return true;
}

}  // namespace tuning
