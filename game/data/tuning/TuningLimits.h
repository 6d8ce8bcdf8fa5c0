#pragma once

#include "game/data/tuning/ServerConfig.h"

// What the game needs of the tables to run on them. The tables in force always meet these limits.
namespace tuning {

/// The prize wheel's levels, each with a background of its own; every climb ends by the last of them.
inline constexpr int kPrizeWheelLevels = 6;

/// There is a level, and none needs negative experience.
bool levelExpsUsable(const ServerConfig& config);
/// There is a bet, the bets are positive and ascend, and each has its required level.
bool betsUsable(const ServerConfig& config);
/// There is a balance range, and each has its group of weights.
bool probabilityGroupsUsable(const ServerConfig& config);
/// Every wheel level that can be reached has eight weights and its payouts, and the climb ends within the levels.
bool prizeWheelUsable(const ServerConfig& config);
/// Every weight has its payout, and a pair must turn up within the 16 tiles.
bool matchTwoUsable(const ServerConfig& config);
bool matchTwoUsable(const Weights& probs, const std::vector<int>& payout);
/// Every weight has its payout.
bool chooseUsable(const ServerConfig& config);
bool chooseUsable(const Weights& probs, const std::vector<int>& payout);
/// Every weight has its payout and a rung above it, and there are two payouts to extend the ladder from.
bool hiloUsable(const ServerConfig& config);
bool hiloUsable(const Weights& probs, const std::vector<int>& payout);
/// The chest's or the meteor's wheel has a weight and a payout for each of its six sectors.
bool chestWheelUsable(const Weights& probs, const std::vector<int>& payout);
/// In each lottery every weight has its reward, and the items that it gives are among those of `config`.
bool lotteriesUsable(const ServerConfig& config);

}  // namespace tuning
