/*
 * Shows an inventory item and, on request, uses it or opens a hint that says why not. initUI
 * builds the panel, setInventoryItem fills it for a slot, and the button asks the inventory for a
 * verdict on that slot. Both popups remember the slot number and not the item, so what gets used
 * is whatever the slot holds at that moment.
 */
#include "game/screens/popups/UseItemPopup.h"

#include "game/data/player/Game.h"
#include "game/screens/popups/HintPanel.h"

using namespace engine;
using tav::localized;

namespace {

Inventory& inventory() { return Game::getInstance()->inventory; }

/// An icon that is no PNG has no larger version, and serves itself.
std::string bigIcon(const std::string& icon) {
  const size_t extension = icon.find(".png");
  // For example, "gem.png" becomes "gem_big.png".
  return extension == std::string::npos ? icon : icon.substr(0, extension) + "_big.png";
}

}  // namespace

void UseItemPopup::initUI() {
  _bg = addPanel("ui/main/item_use_popup_bg.png");
  addCloseButton(_bg, {150, 185});
  ui::addCaptionedButton(_bg, ui::kGreenButton, localized("usepopup.use"), ui::plain(18), {79, 30},
                         [this] { useBtnCallBack(); });
}

void UseItemPopup::setInventoryItem(unsigned slot) {
  _slot = slot;
  const ItemData& item = inventory().items[_slot];
  // The nodes are added without removing earlier ones, so a second call would draw over the first.
  ui::addText(_bg, ui::itemDescription(item.itemId), ui::bold(12, ui::kItemTextColor).boxed({130, 44}, HAlign::kLeft),
              {78, 158});
  if (const std::string icon = ui::itemIcon(item.itemId); !icon.empty()) {
    ui::addItemPile(_bg, bigIcon(icon), {76, 90}, item.num, 18, 25);
  }
}

void UseItemPopup::useBtnCallBack() {
  quit();
  // While the server time is unknown the item is not even checked, and the hint's OK only closes
  // it. A refused item can still be used from its hint; any other verdict just closes this popup.
  if (!Game::getInstance()->serverTimeKnown) {
    UseItemHintPopup::open(parent())->setData(_slot, localized("usehintpopup.offline"), false);
  } else if (const ItemUse verdict = inventory().checkUse(_slot); verdict == ItemUse::kUsable) {
    inventory().use(_slot);
  } else if (verdict == ItemUse::kRefused) {
    UseItemHintPopup::open(parent())->setData(_slot, localized("usehintpopup.replace"), true);
  }
}

void UseItemHintPopup::initUI() {
  Sprite* panel = addPanel(kHintPanel);
  _text = addHint(panel, "", [this] {
    quit();
    if (_useOnConfirm) inventory().use(_slot);
  });
  addCloseButton(panel, kHintClosePosition);
}

void UseItemHintPopup::setData(unsigned slot, const std::string& text, bool useOnConfirm) {
  _slot = slot;
  _text->show(text);
  _useOnConfirm = useOnConfirm;
}
