/*
 * Draws one product's row, starting with the price, whose left edge limits how far the texts of
 * the goods may reach. fillShopRow passes that edge to addCoins or addItems, which place the
 * picture and the amount and fit the remaining text into the room left. Nothing is kept between
 * calls, so a row is redrawn by filling a new, empty node.
 */
#include "game/screens/popups/ShopRow.h"

#include <algorithm>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/Coins.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

namespace {

/// Above the row's highlight and the best-value badge.
constexpr int kTextZ = 2;
constexpr Color kCoinColor{247, 142, 8};
constexpr Color kOnBadgeColor{84, 52, 10};

// Shows as few decimals as the percentage needs: 200 gives ×2, 150 gives ×1.5 and 125 gives ×1.25.
std::string multiplierText(int percent) {
  if (percent % 100 == 0) return tav::formatText("×%d", percent / 100);
  return tav::formatText(percent % 10 == 0 ? "×%.1f" : "×%.2f", percent / 100.0);
}

/// Between the row's texts and whatever stands at its right end.
constexpr float kGap = 5;

/// How the amount comes about: "(100+20%Free)×2". It stops short of `right`.
void addBreakdown(Node* row, const tav::ShopProduct& product, int percent, float right) {
  constexpr float kLeft = 40;
  const float room = right - kGap - kLeft;
  Node* line = ui::add(row, make<Node>(), {kLeft, 12.5, anchor::kLeft, kTextZ});
  float x = 0;
  const auto append = [&](const std::string& text, const ui::TextStyle& style) {
    x += ui::addText(line, text, style, {x, 0, anchor::kLeft})->contentSize().width;
  };

  // At 100 or less there is no multiplier to show, in step with addCoins, which counts such a
  // percentage as 100.
  const bool multiplied = percent > 100;
  append((multiplied ? "(" : "") + ShowUtils::showCoin(product.originQuantity), ui::bold(15, kCoinColor));
  append(tav::formatText("+%d%%%s", product.discount, tav::localized("shop.free")), ui::bold(15, {255, 0, 0}));
  if (multiplied) {
    append(")", ui::bold(15, kCoinColor));
    append(multiplierText(percent), ui::plain(15, {0, 255, 0}));
  }
  line->setScale(std::min(1.0F, room / x));
}

void addCoins(Node* row, const tav::ShopProduct& product, int percent, float right) {
  ui::addSprite(row, "ui/main/coin.png", {45, 36.5, anchor::kLeft, kTextZ});
  // A percentage under 100, such as 0, must not lessen the amount shown.
  ui::addText(row, ShowUtils::showCoin(percentOf(product.quantity, std::max(percent, 100))),
              ui::bold(20, kCoinColor).within(104), {72, 36.5, anchor::kLeft, kTextZ});
  addBreakdown(row, product, percent, right);
}

void addItems(Node* row, const tav::ShopProduct& product, float right) {
  const Node* icon = ui::addSprite(row, ui::itemIcon(product.itemId), {40, 26.5, anchor::kLeft, kTextZ});
  const float countX = icon->contentSize().width + 20;
  const Node* count = ui::addItemCount(row, product.quantity, 15, {countX, 12.5, anchor::kLeft, kTextZ});
  const float textX = countX + count->contentSize().width + 5;
  // With the text starting at 85 and `right` at 182, the box is 182 - 5 - 85 = 92 wide; it is
  // capped at 120.
  const Size box{std::min(120.0F, right - kGap - textX), kShopRowSize.height};
  ui::addText(row, ui::itemDescription(product.itemId), ui::bold(11, ui::kItemTextColor).boxed(box, HAlign::kLeft),
              {textX, 26.5, anchor::kLeft, kTextZ});
}

/// Returns where the badge or the price begins, which the texts to its left stop short of.
float addPrice(Node* row, const tav::ShopProduct& product) {
  constexpr float kRoom = 68;
  constexpr float kRight = 250;
  const bool bare = product.currency.empty();
  const Node* price =
      ui::addText(row, bare ? product.price : product.currency + " " + product.price,
                  ui::bold(bare ? 15 : 13, product.bestValue ? kOnBadgeColor : ui::kItemTextColor).within(kRoom),
                  {kRight, 10.5, anchor::kRight, kTextZ});
  // The content size does not include the node's scale, so the drawn width is their product: a
  // price 100 wide at scale 0.68 takes 68, and the result is 182.
  if (!product.bestValue) return kRight - price->contentSize().width * price->scale().x;

  const Node* badge = ui::addSprite(row, "ui/main/shop_best_value.png", {255, 22.5, anchor::kRight, 1});
  ui::addText(row, tav::localized("shop.bestvalue"), ui::bold(15, kOnBadgeColor).within(kRoom),
              {kRight, 36.5, anchor::kRight, kTextZ});
  return 255 - badge->contentSize().width;
}

}  // namespace

void fillShopRow(Node* row, const tav::ShopProduct& product, int discountPercent) {
  ui::addSprite(row, "ui/main/shop_selected_bg.png", {25, 26.5, anchor::kCenter, kTextZ});
  const float right = addPrice(row, product);
  // Products of other types show just the check box and the price.
  if (product.type == tav::ShopProduct::kCoins) addCoins(row, product, discountPercent, right);
  if (product.type == tav::ShopProduct::kItemPackage) addItems(row, product, right);
}
