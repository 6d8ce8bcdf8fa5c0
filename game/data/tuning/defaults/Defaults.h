#pragma once

#include "game/data/tuning/ServerConfig.h"

// Each fills its share of the built-in tuning.
namespace defaults {

/// Experience, level rewards, bets, the timed bonus and the fish economy.
void fillLevels(ServerConfig& config);
/// Unlock levels, pays, symbol weights and probability groups.
void fillMachines(ServerConfig& config);

}  // namespace defaults
