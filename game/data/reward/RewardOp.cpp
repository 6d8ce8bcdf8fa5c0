/*
 * Carries out a gift's operations on the `Game` singleton: its level, balance or inventory. The
 * level and coin operations post their event after the change, so that a listener reads the new
 * value.
 */
#include "game/data/reward/RewardOp.h"

#include <algorithm>

#include "game/data/Coins.h"
#include "game/data/event/EventMan.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/Game.h"

void RewardLevel::apply() const {
  Game* game = Game::getInstance();
  game->level = level;
  // Emptied first, or machines opened at a higher old level would stay open when the level drops.
  game->unlockedSlots.clear();
  game->unlockReachedSlots();
  EventMan::getInstance()->dispatchEvent(kEventTypeLevelChanged);
}

void RewardCoin::apply() const {
  Game* game = Game::getInstance();
  game->setCoins(op == Code::kSetCoins ? coin : saturatingAdd(game->coins, coin), false);
  EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
}

bool RewardItems::isSound() const {
  return std::ranges::all_of(items, [](const RewardItemRecord& item) { return item.num >= 0; });
}

// Serves both `apply` and `RewardRecord::fitsIn`, so the room check counts the very items that are
// added.
void RewardItems::listItems(std::vector<ItemData>& added) const {
  for (const RewardItemRecord& item : items) {
    if (const ItemConfig* config = ItemManager::getInstance()->getItemConfig(item.itemId)) {
      added.push_back(config->createItemData(item.num));
    }
  }
}

void RewardItems::apply() const {
  Game* game = Game::getInstance();
  game->inventoryNewItemFlag = true;
  std::vector<ItemData> added;
  listItems(added);
  for (const ItemData& item : added) game->inventory.addItem(item);
}
