#pragma once

#include "game/data/machine/SlotConfig.h"

// What a reel's stop means for the bonus game or the free spins that may be forming.

/// Whether the reel stops with the special sound.
bool stopsOnTrigger(const SlotConfig& machine, const SymbolGrid& grid, int reel);

/// Whether the reels up to this one show enough for the later ones to keep the player waiting: two scatters, or two
/// bonus symbols next to each other on a payline.
bool startsAnticipation(const SlotConfig& machine, const SymbolGrid& grid, int reel);
