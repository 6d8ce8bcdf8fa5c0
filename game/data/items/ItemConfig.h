#pragma once

#include <memory>
#include <string>

#include "core/stream/Record.h"
#include "game/data/items/ItemData.h"

class Inventory;

/// Whether an inventory slot can be used now.
enum class ItemUse { kUsable = 0, kRefused = 1, kNoItem = 2 };

/// What the tuning says of one item id: how it piles, how it looks and what using it does.
class ItemConfig : public tav::JsonRecord<ItemConfig> {
 public:
  virtual std::string getItemDesc(const ItemData& item) const = 0;
  virtual std::unique_ptr<tav::KeyedStreamObj> createItemContent() const { return nullptr; }
  virtual ItemUse checkUse(const Inventory& inventory, unsigned slot, const ItemData& item) const = 0;
  /// Has the item's effect and takes it from `slot`.
  virtual void use(Inventory& inventory, unsigned slot, const ItemData& item) const = 0;

  /// Whether the screens can show the item: its icon is a path within the game's files. One they cannot show is not
  /// granted, since it would sit unseen and unused in its slot.
  bool isShowable() const;

  ItemData createItemData(int num = 0) const {
    ItemData item(itemId, num);
    item.content = createItemContent();
    return item;
  }

  int itemId = 0;
  /// The most that further items may bring a slot up to.
  int pileLimit = 0;
  std::string icon;

  static void fields(auto& self, auto&& visit) {
    visit("itemId", self.itemId);
    visit("pileLimit", self.pileLimit);
    visit("icon", self.icon);
  }
};
