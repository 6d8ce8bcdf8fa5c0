#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/stream/StreamObj.h"
#include "game/data/items/MultiplyItemConfig.h"
#include "game/data/tuning/Notification.h"
#include "game/data/tuning/TuningTables.h"

/// Everything that the server may tune, exactly as it was sent; `applyTuning` checks it.
struct ServerConfig : tav::JsonStreamObj, TuningTables {
  void encode(tav::JsonStream& stream) const override;
  void decode(const tav::JsonStream& stream) override;

  /// Whether nothing at all is set, as in an answer that lacks the record.
  bool isBlank() const;

  MachinePayTables slotPayTables;
  /// By probability group.
  std::vector<MachineWeights> slotSymbolProbs;
  /// Machine id to the level that unlocks it; -1 switches it off.
  std::map<int, int> slotUnlockLevels;
  /// The bet of each bet level, ascending, and the player level that it needs.
  std::vector<int> betLevels;
  std::vector<int> betLevelRequiredLevels;
  std::vector<Notification> notifications;
  std::vector<LimitedSpinExpMultiplyItemConfig> limitedSpinExpMultiplyItemConfigs;
  std::vector<LimitedSpinWinMultiplyItemConfig> limitedSpinWinMultiplyItemConfigs;
  std::vector<int> forbidPurchasePlatforms;
  /// Anything but 0 ends the game.
  uint8_t quit = 0;
};
