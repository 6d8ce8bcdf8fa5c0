#pragma once

#include "game/screens/slot/reels/ReelBoard.h"
#include "platform/engine/action/Action.h"

/// Why a symbol is animated.
enum class EffectOccasion { kWinningLine, kTrigger, kFishFood };

/// How long two blinks take.
inline constexpr float kTwoBlinksSeconds = 2;

/// Shows, dims, brightens and hides a node, once a second until it is stopped.
void blinkSprite(engine::Node* sprite);

/// How long the symbol takes to go through its effect twice; 0 for one that is never animated.
float effectSeconds(const SlotConfig& machine, int symbolId);

/// Replaces the symbol in a cell by a stand-in that repeats the symbol's effect, and returns the stand-in.
/// A symbol that is never animated stays as it is, and gives null.
engine::Sprite* animateSymbol(ReelBoard& board, CellPosition cell, EffectOccasion occasion);
