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
  return extension == std::string::npos ? icon : icon.substr(0, extension) + "_big.png";
}

}  // namespace

void UseItemPopup::initUI() {
  const ItemData& item = inventory().items[_slot];
  Sprite* panel = addPanel("ui/main/item_use_popup_bg.png");
  ui::addText(panel, ui::itemDescription(item.itemId), ui::bold(12, ui::kItemTextColor).boxed({130, 44}, HAlign::kLeft),
              {78, 158});
  if (const std::string icon = ui::itemIcon(item.itemId); !icon.empty()) {
    ui::addItemPile(panel, bigIcon(icon), {76, 90}, item.num, 18, 25);
  }
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("usepopup.use"), ui::plain(18), {79, 30},
                         [this] { useBtnCallBack(); });
  addCloseButton(panel, {150, 185});
}

void UseItemPopup::useBtnCallBack() {
  quit();
  if (!Game::getInstance()->serverTimeKnown) {
    UseItemHintPopup::open(parent(), _slot, localized("usehintpopup.offline"), false);
  } else if (const ItemUse verdict = inventory().checkUse(_slot); verdict == ItemUse::kUsable) {
    inventory().use(_slot);
  } else if (verdict == ItemUse::kRefused) {
    UseItemHintPopup::open(parent(), _slot, localized("usehintpopup.replace"), true);
  }
}

void UseItemHintPopup::initUI() {
  Sprite* panel = addPanel(kHintPanel);
  addHint(panel, _text, [this] {
    quit();
    if (_useOnConfirm) inventory().use(_slot);
  });
  addCloseButton(panel, kHintClosePosition);
}
