/*
 * Copies and streams piles, building content through the item's configuration, which decides the
 * content's concrete type.
 */
#include "game/data/items/ItemData.h"

#include "core/stream/KeyedStream.h"
#include "game/data/items/ItemManager.h"

namespace {

std::unique_ptr<tav::KeyedStreamObj> freshContent(int itemId) {
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(itemId);
  return config ? config->createItemContent() : nullptr;
}

}  // namespace

ItemData::ItemData(const ItemData& other) : ItemData(other.itemId, other.num) {
  if (other.content) content = freshContent(itemId);
}

ItemData& ItemData::operator=(const ItemData& other) {
  // The temporary does the copying and is then moved in, so this operator does not call itself.
  if (this != &other) *this = ItemData(other);
  return *this;
}

void ItemData::encode(tav::KeyedStream& stream) const {
  stream.push("itemId", itemId).push("num", num);
  if (content) stream.push("content", *content);
}

void ItemData::decode(const tav::KeyedStream& stream) {
  stream.pop("itemId", itemId).pop("num", num);
  // The id must be read before this, since it decides which content to build; an unknown id leaves
  // none to fill.
  content = isEmpty() ? nullptr : freshContent(itemId);
  if (content) stream.pop("content", *content);
}
