#pragma once

#include "game/data/tuning/ServerConfig.h"

/// Puts the tables of `config` in force in `ConfigMan`, `BetConfig` and `ItemManager`; its notifications, forbidden
/// platforms and quit switch are the caller's. A table that the game cannot run on stays as it is in force, together
/// with those that share its index, and an error line names it. A blank record changes nothing.
void applyTuning(const ServerConfig& config);
