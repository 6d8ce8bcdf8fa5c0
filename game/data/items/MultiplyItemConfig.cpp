/*
 * Applies multiplier items to the player's buffs. Items of one kind share a single buff in the
 * game state, so using one either extends what runs there or replaces it.
 */
#include "game/data/items/MultiplyItemConfig.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"

std::string MultiplyItemConfig::getItemDesc(const ItemData& /*item*/) const {
  return tav::formatText(tav::localized(descriptionKey()), multiply, spin);
}

ItemUse MultiplyItemConfig::checkUse(const Inventory& /*inventory*/, unsigned /*slot*/,
                                     const ItemData& /*item*/) const {
  // A multiplier below 1 means that no buff runs; a start time other than 0 marks a timed one.
  const Buff& running = buff();
  if (running.multiply < 1) return ItemUse::kUsable;
  return running.multiply == multiply && running.startTime == 0 ? ItemUse::kUsable : ItemUse::kRefused;
}

void MultiplyItemConfig::use(Inventory& inventory, unsigned slot, const ItemData& item) const {
  Buff& running = buff();
  // Must be worked out before the multiplier is overwritten. With 5 spins left, an item of 10
  // spins gives 15 if the multipliers match, else 10.
  const bool extends = running.leftSpins > 0 && running.multiply == multiply;
  running.leftSpins = extends ? saturatingAdd(running.leftSpins, spin) : spin;
  running.itemId = item.itemId;
  running.multiply = multiply;
  running.startTime = 0;
  running.duration = 0;
  // Comes last: `item` may refer to the slot itself, whose id is gone once it is emptied, and
  // listeners to this change then find the buff already updated.
  inventory.dec(slot);
}

Buff& LimitedSpinExpMultiplyItemConfig::buff() const { return Game::getInstance()->expBuff; }

Buff& LimitedSpinWinMultiplyItemConfig::buff() const { return Game::getInstance()->winBuff; }
