#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/event/WEvent.h"

// The player's numbers changed.
inline constexpr char kEventTypeCoinChanged[] = "kEventTypeCoinChanged";
inline constexpr char kEventTypeExpChanged[] = "kEventTypeExpChanged";
inline constexpr char kEventTypeLevelChanged[] = "kEventTypeLevelChanged";
inline constexpr char kEventTypeLevelUp[] = "kEventTypeLevelUp";
inline constexpr char kEventTypeBetLevelChanged[] = "kEventTypeBetLevelChanged";

// The course of play in a machine.
inline constexpr char kEventTypeEnterSlot[] = "kEventTypeEnterSlot";
inline constexpr char kEventTypeBigWin[] = "kEventTypeBigWin";
inline constexpr char kEventTypeShowBetResults[] = "kEventTypeShowBetResults";
inline constexpr char kEventTypeFreeSpinStart[] = "kEventTypeFreeSpinStart";
inline constexpr char kEventTypeFreeSpinEnd[] = "kEventTypeFreeSpinEnd";
inline constexpr char kEventTypeBonusGameEnd[] = "kEventTypeBonusGameEnd";
inline constexpr char kEventTypeDoubleWinGameEnd[] = "kEventTypeDoubleWinGameEnd";

// Items, buffs and the fish tank.
inline constexpr char kEventTypeInventoryAddItem[] = "kEventTypeInventoryAddItem";
inline constexpr char kEventTypeInventoryDecItem[] = "kEventTypeInventoryDecItem";
inline constexpr char kEventTypeBuffChanged[] = "kEventTypeBuffChanged";
inline constexpr char kEventTypeBuffUpdate[] = "kEventTypeBuffUpdate";
inline constexpr char kEventTypeExtraFishOutput[] = "kEventTypeExtraFishOutput";
inline constexpr char kEventTypeExtraFishChanged[] = "kEventTypeExtraFishChanged";
inline constexpr char kEventTypeExtraFishUnlocked[] = "kEventTypeExtraFishUnlocked";

// The server and its clock.
inline constexpr char kEventTypeGetServerInfo[] = "kEventTypeGetServerInfo";
inline constexpr char kEventTypeTickSecond[] = "kEventTypeTickSecond";
inline constexpr char kEventTypeBoughtProduct[] = "kEventTypeBoughtProduct";
inline constexpr char kEventTypeMsgError[] = "kEventTypeMsgError";

/// One running multiplier buff, for display.
struct BuffInfo {
  int itemId = 0;
  bool countedBySpins = false;
  /// Spins, or seconds for a timed buff.
  int64_t left = 0;

  bool operator==(const BuffInfo&) const = default;
};

/// A buff has used up a spin and has more left.
struct BuffUpdateEvent : tav::WEvent {
  explicit BuffUpdateEvent(std::vector<BuffInfo> infos) : WEvent(kEventTypeBuffUpdate), infos(std::move(infos)) {}

  std::vector<BuffInfo> infos;
};

/// An inventory slot has gained items or lost one.
struct InventoryChangedEvent : tav::WEvent {
  InventoryChangedEvent(const std::string& type, int slot) : WEvent(type), slot(slot) {}

  int slot;
};

/// The player has risen by one level or more.
struct LevelUpEvent : tav::WEvent {
  LevelUpEvent(bool newSlotsUnlocked, int oldLevel, int newLevel)
      : WEvent(kEventTypeLevelUp), newSlotsUnlocked(newSlotsUnlocked), oldLevel(oldLevel), newLevel(newLevel) {}

  bool newSlotsUnlocked;
  int oldLevel;
  int newLevel;
};

/// An extra fish has paid its output.
struct ExtraFishOutputEvent : tav::WEvent {
  explicit ExtraFishOutputEvent(int fishId) : WEvent(kEventTypeExtraFishOutput), fishId(fishId) {}

  int fishId;
};

/// A species of extra fish has been bought.
struct ExtraFishUnlockEvent : tav::WEvent {
  explicit ExtraFishUnlockEvent(int fishId) : WEvent(kEventTypeExtraFishUnlocked), fishId(fishId) {}

  int fishId;
};
