#pragma once

#include <vector>

#include "core/stream/Record.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemData.h"

/// The player's item slots. Operations on a slot outside them do nothing.
class Inventory : public tav::KeyedRecord<Inventory> {
 public:
  static constexpr unsigned kSlotCount = 9;
  static constexpr int kNoSlot = -1;

  /// Gives it its empty slots.
  void init() { items.assign(kSlotCount, {}); }
  void resize(unsigned count) { items.resize(count); }

  bool checkAddItem(const ItemData& item) const { return findRoom(item) != kNoSlot; }
  /// Whether adding them one after the other would place every one that `addItem` can place at all: an item that the
  /// tuning does not define, or that cannot be shown, never finds room and asks for none.
  bool checkAddItems(const std::vector<ItemData>& added) const;
  /// Puts `item` onto the first pile of its kind with room for all of it, or else into the first empty slot.
  /// Gives the slot, or `kNoSlot` when there is no room or the item is unknown or cannot be shown.
  int addItem(const ItemData& item);

  /// An item that the tuning no longer defines counts as no item.
  ItemUse checkUse(unsigned slot) const;
  /// Does not ask `checkUse`.
  void use(unsigned slot);
  /// Takes one item from the slot.
  void dec(unsigned slot);
  void remove(unsigned slot);

  std::vector<ItemData> items;

  static void fields(auto& self, auto&& visit) { visit("items", self.items); }

 private:
  static bool isPlaceable(const ItemData& item);
  int findRoom(const ItemData& item) const;
  void place(unsigned slot, const ItemData& item);
  const ItemConfig* configIn(unsigned slot) const;
};
