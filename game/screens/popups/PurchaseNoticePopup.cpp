/*
 * Shows one of two notices, depending on whether _delivered holds goods: what a purchase brought,
 * or that it is kept. addGoods draws the goods as a picture beside an amount or a description. The
 * OK button and the close button share one callback, and onExit reports to LogicMan that the
 * notice has left.
 */
#include "game/screens/popups/PurchaseNoticePopup.h"

#include "core/res/Localization.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;
using tav::localized;

namespace {

constexpr Color kCoinInk{222, 120, 0};
/// Between the picture of the goods and their amount.
constexpr float kGap = 6;

/// The picture of the goods beside their amount, centred together at `position`.
void addGoods(Node* panel, const PurchaseNoticePopup::Goods& goods, Vec2 position) {
  // A product of another type than kCoins is drawn as an item, looked up by its itemId.
  const bool coins = goods.product.type == tav::ShopProduct::kCoins;
  Node* line = ui::addGroup(panel);
  const Node* icon =
      ui::addSprite(line, coins ? "ui/main/coin.png" : ui::itemIcon(goods.product.itemId), {0, 0, anchor::kLeft});
  const float x = icon->contentSize().width + kGap;
  const Node* amount = coins ? ui::addText(line, ShowUtils::showCoin(goods.coins), ui::bold(24, kCoinInk).within(150),
                                           {x, 0, anchor::kLeft})
                             : ui::addText(line, ui::itemDescription(goods.product.itemId),
                                           ui::bold(15, ui::kNoticeInk).boxed({150, 44}), {x, 0, anchor::kLeft});
  if (!coins) ui::addItemCount(line, goods.product.quantity, 15, {icon->contentSize().width, -12, anchor::kRight});
  // The text's own scale is multiplied in, because contentSize() does not include it. An icon 40
  // wide, the gap of 6 and an amount 100 wide make 146, so the line starts 73 to the left of the
  // position.
  const float width = x + amount->contentSize().width * amount->scale().x;
  line->setPosition(position - Vec2(width / 2, 0));
}

}  // namespace

void PurchaseNoticePopup::initUI() {
  Sprite* panel = addPanel("ui/main/popup_bg.png");
  const auto [width, height] = panel->contentSize();
  const char* title = _delivered ? "purchase.success" : "purchase.kept.title";
  ui::addText(panel, localized(title), ui::bold(20).within(170), {width / 2, height - 30});
  if (_delivered) {
    ui::addText(panel, localized("purchase.delivered.msg"), ui::bold(16, ui::kNoticeInk).boxed({220, 40}),
                {width / 2, 134});
    addGoods(panel, *_delivered, {width / 2, 86});
  } else {
    ui::addText(panel, localized("purchase.kept.msg"), ui::bold(15, ui::kNoticeInk).boxed({226, 92}), {width / 2, 109});
  }
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("popup.ok"), ui::bold(20), {width / 2, 32},
                         [this] { closeBtnCallBack(); });
  addCloseButton(panel, {275, 208});
}

// Reported here rather than in the button callback, so that it does not depend on how the popup is
// dismissed.
void PurchaseNoticePopup::onExit() { LogicMan::getInstance()->onPurchaseNoticeLeft(); }
