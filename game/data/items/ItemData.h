#pragma once

#include <memory>

#include "core/stream/StreamObj.h"

/// A pile of one item: an inventory slot, or something to put into one.
struct ItemData : tav::KeyedStreamObj {
  ItemData() = default;
  ItemData(int itemId, int num) : itemId(itemId), num(num) {}
  /// Content is not copied: the copy of a pile that has some gets fresh content.
  ItemData(const ItemData& other);
  ItemData(ItemData&&) = default;
  ItemData& operator=(const ItemData& other);
  ItemData& operator=(ItemData&&) = default;

  bool isEmpty() const { return itemId == 0; }
  /// Makes it empty.
  void destroy() { *this = ItemData(); }

  void encode(tav::KeyedStream& stream) const override;
  void decode(const tav::KeyedStream& stream) override;

  int itemId = 0;
  int num = 0;
  /// The state of its own that the item's kind may give it.
  std::unique_ptr<tav::KeyedStreamObj> content;
};
