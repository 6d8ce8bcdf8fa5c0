#pragma once

#include "game/data/machine/SlotConfig.h"
#include "platform/engine/base/Geometry.h"

/// The window that the reels turn in.
inline constexpr engine::Rect kReelBoardRect{{4, 90}, {312, 203}};

inline engine::Size cellSize(const SlotConfig& machine) {
  return {kReelBoardRect.size.width / static_cast<float>(machine.reels),
          kReelBoardRect.size.height / static_cast<float>(machine.rows)};
}

/// The middle of the `height` cells from `cell` upwards.
inline engine::Vec2 cellCenter(const SlotConfig& machine, CellPosition cell, int height = 1) {
  return kReelBoardRect.origin + cellSize(machine).at({cell.reel + 0.5, cell.row + height / 2.0});
}
