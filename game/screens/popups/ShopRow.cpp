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

std::string multiplierText(int percent) {
  if (percent % 100 == 0) return tav::formatText("×%d", percent / 100);
  return tav::formatText(percent % 10 == 0 ? "×%.1f" : "×%.2f", percent / 100.0);
}

/// How the amount comes about: "(100+20%Free)×2".
void addBreakdown(Node* row, const tav::ShopProduct& product, int percent) {
  constexpr float kRoom = 134;
  Node* line = ui::add(row, make<Node>(), {40, 12.5, anchor::kLeft, kTextZ});
  float x = 0;
  const auto append = [&](const std::string& text, const ui::TextStyle& style) {
    x += ui::addText(line, text, style, {x, 0, anchor::kLeft})->contentSize().width;
  };

  const bool multiplied = percent > 100;
  append((multiplied ? "(" : "") + ShowUtils::showCoin(product.originQuantity), ui::bold(15, kCoinColor));
  append(tav::formatText("+%d%%%s", product.discount, tav::localized("shop.free")), ui::bold(15, {255, 0, 0}));
  if (multiplied) {
    append(")", ui::bold(15, kCoinColor));
    append(multiplierText(percent), ui::plain(15, {0, 255, 0}));
  }
  line->setScale(std::min(1.0F, kRoom / x));
}

void addCoins(Node* row, const tav::ShopProduct& product, int percent) {
  ui::addSprite(row, "ui/main/coin.png", {45, 36.5, anchor::kLeft, kTextZ});
  ui::addText(row, ShowUtils::showCoin(percentOf(product.quantity, std::max(percent, 100))),
              ui::bold(20, kCoinColor).within(104), {72, 36.5, anchor::kLeft, kTextZ});
  addBreakdown(row, product, percent);
}

void addItems(Node* row, const tav::ShopProduct& product) {
  const Node* icon = ui::addSprite(row, ui::itemIcon(product.itemId), {40, 26.5, anchor::kLeft, kTextZ});
  const float countX = icon->contentSize().width + 20;
  const Node* count = ui::addItemCount(row, product.quantity, 15, {countX, 12.5, anchor::kLeft, kTextZ});
  const float textX = countX + count->contentSize().width + 5;
  // The description stops short of the badge and the price.
  const Size box{(product.bestValue ? 176 : 204) - textX, kShopRowSize.height};
  ui::addText(row, ui::itemDescription(product.itemId), ui::bold(11, ui::kItemTextColor).boxed(box, HAlign::kLeft),
              {textX, 26.5, anchor::kLeft, kTextZ});
}

void addPrice(Node* row, const tav::ShopProduct& product) {
  constexpr float kRoom = 68;
  if (product.bestValue) {
    ui::addSprite(row, "ui/main/shop_best_value.png", {255, 22.5, anchor::kRight, 1});
    ui::addText(row, tav::localized("shop.bestvalue"), ui::bold(15, kOnBadgeColor).within(kRoom),
                {250, 36.5, anchor::kRight, kTextZ});
  }
  const bool bare = product.currency.empty();
  ui::addText(row, bare ? product.price : product.currency + " " + product.price,
              ui::bold(bare ? 15 : 13, product.bestValue ? kOnBadgeColor : ui::kItemTextColor).within(kRoom),
              {250, 10.5, anchor::kRight, kTextZ});
}

}  // namespace

void fillShopRow(Node* row, const tav::ShopProduct& product, int discountPercent) {
  ui::addSprite(row, "ui/main/shop_selected_bg.png", {25, 26.5, anchor::kCenter, kTextZ});
  if (product.type == tav::ShopProduct::kCoins) addCoins(row, product, discountPercent);
  if (product.type == tav::ShopProduct::kItemPackage) addItems(row, product);
  addPrice(row, product);
}
