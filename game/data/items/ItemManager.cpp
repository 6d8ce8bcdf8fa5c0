/*
 * Holds the one shared table of item configurations; looking up an unknown id does not add an
 * entry.
 */
#include "game/data/items/ItemManager.h"

#include "platform/engine/base/Immortal.h"

ItemManager* ItemManager::getInstance() {
  static engine::Immortal<ItemManager> instance;
  return instance.get();
}

const ItemConfig* ItemManager::getItemConfig(int itemId) const {
  const auto found = _configs.find(itemId);
  return found == _configs.end() ? nullptr : found->second.get();
}
