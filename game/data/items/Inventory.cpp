/*
 * Stacks items into slots and tells listeners when one is added or taken. The same search picks
 * the slot for a check and for a real addition, so both agree on what fits. What using an item
 * does is left to its configuration, which is looked up by id each time and calls back here to
 * take the item away.
 */
#include "game/data/items/Inventory.h"

#include <algorithm>

#include "game/data/Coins.h"
#include "game/data/event/EventMan.h"
#include "game/data/items/ItemManager.h"

namespace {

void postChange(const char* type, int slot) {
  InventoryChangedEvent event(type, slot);
  EventMan::getInstance()->dispatchEvent(&event);
}

}  // namespace

bool Inventory::isPlaceable(const ItemData& item) {
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(item.itemId);
  return config && config->isShowable() && !item.isEmpty();
}

// A pile is never split: with a limit of 10, a pile of 7 takes 3 more, but 4 go to an empty slot.
// The sum is made in 64 bits so that it cannot overflow. The limit is not applied to an empty
// slot.
int Inventory::findRoom(const ItemData& item) const {
  if (!isPlaceable(item)) return kNoSlot;
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(item.itemId);
  auto room = std::ranges::find_if(items, [&](const ItemData& pile) {
    return pile.itemId == item.itemId && int64_t{pile.num} + item.num <= config->pileLimit;
  });
  if (room == items.end()) room = std::ranges::find_if(items, &ItemData::isEmpty);
  return room == items.end() ? kNoSlot : static_cast<int>(room - items.begin());
}

bool Inventory::checkAddItems(const std::vector<ItemData>& added) const {
  // Earlier items use up room that later ones need, so they are placed in a copy: with one empty
  // slot left, two new kinds fail at the second.
  Inventory trial = *this;
  for (const ItemData& item : added) {
    if (!isPlaceable(item)) continue;
    const int slot = trial.findRoom(item);
    if (slot == kNoSlot) return false;
    trial.place(slot, item);
  }
  return true;
}

void Inventory::place(unsigned slot, const ItemData& item) {
  ItemData& pile = items[slot];
  if (pile.isEmpty()) {
    pile = item;
  } else {
    // Only the count grows; the pile keeps its own content.
    pile.num = saturatingAdd(pile.num, item.num);
  }
}

int Inventory::addItem(const ItemData& item) {
  const int slot = findRoom(item);
  if (slot == kNoSlot) return kNoSlot;
  place(slot, item);
  postChange(kEventTypeInventoryAddItem, slot);
  return slot;
}

// A slot of -1 becomes the largest unsigned value, so the bounds test turns it away too.
const ItemConfig* Inventory::configIn(unsigned slot) const {
  if (slot >= items.size() || items[slot].isEmpty()) return nullptr;
  return ItemManager::getInstance()->getItemConfig(items[slot].itemId);
}

ItemUse Inventory::checkUse(unsigned slot) const {
  const ItemConfig* config = configIn(slot);
  if (!config || items[slot].num <= 0) return ItemUse::kNoItem;
  return config->checkUse(*this, slot, items[slot]);
}

void Inventory::use(unsigned slot) {
  const ItemConfig* config = configIn(slot);
  if (!config) return;
  config->use(*this, slot, items[slot]);
  EventMan::getInstance()->dispatchEvent(kEventTypeBuffChanged);
}

void Inventory::dec(unsigned slot) {
  if (slot >= items.size()) return;
  if (items[slot].num > 1) {
    --items[slot].num;
  } else {
    remove(slot);
  }
  // Sent after the change, so listeners see the new count or the emptied slot; `remove` by itself
  // sends nothing.
  postChange(kEventTypeInventoryDecItem, static_cast<int>(slot));
}

void Inventory::remove(unsigned slot) {
  if (slot < items.size()) items[slot].destroy();
}
