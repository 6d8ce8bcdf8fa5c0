/*
 * Shows the inventory as a grid of tap areas that open UseItemPopup for their slot. The areas are
 * made once, and showSlot() fills them both at the start and when an event reports that a slot has
 * changed.
 */
#include "game/screens/popups/InventoryPopup.h"

#include "core/res/Localization.h"
#include "game/data/player/Game.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/popups/UseItemPopup.h"

using namespace engine;

namespace {

constexpr Size kSlot{67, 67};
constexpr unsigned kColumns = 3;

}  // namespace

void InventoryPopup::initUI() {
  Sprite* panel = addPanel("ui/main/inventory_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, tav::localized("inventory.title"), ui::bold(25).within(130), {width / 2, height - 23});

  for (unsigned slot = 0; slot < Game::getInstance()->inventory.items.size(); ++slot) {
    // Rows run downwards: slot 4 is column 1, row 1, at (45 + 67, 180 - 67) = (112, 113). The cast
    // comes before the minus sign because negating an unsigned row would wrap round.
    const Vec2 position = Vec2(45, 180) + kSlot.at({slot % kColumns, -static_cast<int>(slot / kColumns)});
    _slots.push_back(ui::addTapArea(panel, kSlot, position,
                                    ui::withClick([this, slot] { UseItemPopup::open(this)->setInventoryItem(slot); })));
    showSlot(slot);
  }
  ui::addButton(panel, {"ui/main/inventory_close_btn_up.png"}, {218, 253}, [this] { closeBtnCallBack(); });

  for (const char* type : {kEventTypeInventoryAddItem, kEventTypeInventoryDecItem}) {
    listen<InventoryChangedEvent>(type, [this](const auto& event) { showSlot(event.slot); });
  }
}

void InventoryPopup::showSlot(size_t slot) {
  Game& game = *Game::getInstance();
  game.inventoryNewItemFlag = false;
  // An event may name a slot for which no tap area was made.
  if (slot >= _slots.size()) return;

  const ItemData& item = game.inventory.items[slot];
  const std::string icon = item.isEmpty() ? "" : ui::itemIcon(item.itemId);
  _slots[slot]->removeAllChildren();
  // A slot that is empty or whose item has no icon cannot be tapped, so UseItemPopup opens for
  // visible items.
  _slots[slot]->setEnabled(!icon.empty());
  if (!icon.empty()) ui::addItemPile(_slots[slot], icon, kSlot.center(), item.num, 15, 14);
}
