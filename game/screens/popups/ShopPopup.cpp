/*
 * Shows the products in pages of selectable rows and passes the chosen one to the shop to buy.
 * addPages builds the scroll view and a Row for each shown product; a row's index in _rows fixes
 * its page and is what taps and the selection refer to. Settling on a page leads to
 * onScrollToPage, which sets the arrows and moves the selection onto that page. Each frame
 * updateDiscount compares the current discount with the one drawn and rebuilds the rows' looks
 * when they differ.
 */
#include "game/screens/popups/ShopPopup.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "core/ui/ScrollControls.h"
#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ItemLook.h"
#include "game/screens/common/PageDots.h"
#include "game/screens/popups/ShopRow.h"
#include "services/ads/AdLogicMan.h"
#include "services/shop/ShopMan.h"

using namespace engine;
using tav::localized;

namespace {

constexpr Size kPage{253, 332};
constexpr int kRowsPerPage = 6;

// An item package needs an icon to be listed, as its row shows that picture. The page count and
// the row building both use this test, so they agree on the number of rows.
bool isShown(const tav::ShopProduct* product) {
  return product->showInShop &&
         (product->type != tav::ShopProduct::kItemPackage || !ui::itemIcon(product->itemId).empty());
}

}  // namespace

void ShopPopup::initUI() {
  Sprite* panel = addPanel("ui/main/shop_bg.png");
  const auto [width, height] = panel->contentSize();
  if (!tav::AdLogicMan::getInstance()->isAdPermanentDisabled()) {
    Sprite* notice = ui::addSprite(panel, "ui/main/adfree_bg.png", {30, height - 35});
    const Size size = notice->contentSize();
    ui::addText(notice, localized("shop.adfree"), ui::bold(12).boxed({55, size.height}), size.at({0.5, 0.7}));
  }
  ui::addText(panel, localized("shop.title"), ui::bold(25).within(150), {width / 2, height - 22});
  // Must be set before addPages, because addRow draws the rows with it.
  _discountPercent = Game::getInstance()->discountPercent;
  addPages(panel);

  addCloseButton(panel, {275, 435});
  ui::addInMenu(panel, ui::makeButton({ui::kGreenButton}, [this] { buyBtnCallBack(); }), {width / 2, 30});
  ui::addText(panel, localized("shop.buy"), ui::bold(25).within(90), {width / 2, 32});
  _leftArrow = addArrow(panel, "ui/main/shop_left_btn_up.png", -1, [this] { leftBtnCallBack(); });
  _rightArrow = addArrow(panel, "ui/main/shop_right_btn_up.png", 1, [this] { rightBtnCallBack(); });
  // Called by hand for the first page; the arrows and rows must exist by now.
  onScrollToPage();
  scheduleEveryFrame("discount", [this](float) { updateDiscount(); });
}

void ShopPopup::addPages(Node* panel) {
  const auto shown = static_cast<int>(std::ranges::count_if(_shop.products(), isShown));
  // Rounds up: 7 products give (7 + 5) / 6 = 2 pages, 6 give 1 and none give 0.
  const int pages = (shown + kRowsPerPage - 1) / kRowsPerPage;
  _pageView = ui::add(panel, tav::PagedScrollView::create(tav::ScrollOrientation::kHorizontal, pages, kPage, kPage),
                      {16, 65, anchor::kBottomLeft});
  _paging = _pageView->subscribe(tav::kEventTypeScrollToPage, [this](tav::WEvent*) { onScrollToPage(); });

  for (const tav::ShopProduct* product : _shop.products()) {
    if (isShown(product)) addRow(*product);
  }
  if (shown > 0) ui::add(panel, make<PageDots>(*_pageView), {panel->contentSize().width / 2, 55});
}

void ShopPopup::addRow(const tav::ShopProduct& product) {
  const auto position = static_cast<int>(_rows.size());
  const auto [page, line] = std::div(position, kRowsPerPage);
  Node* row = ui::add(_pageView->container(), make<Node>(), {kPage.width * page, 273 - kShopRowSize.height * line});
  ui::addInMenu<tav::ScrollMenu>(row, make<MenuItem>([this, position] { itemBtnCallBack(position); }, kShopRowSize),
                                 {0, 0, anchor::kBottomLeft});
  // Between the highlight and the check mark.
  Node* look = ui::add(row, make<Node>(), {0, 0, anchor::kBottomLeft, 1});
  fillShopRow(look, product, _discountPercent);
  _rows.push_back({product.productId, product.bestValue != 0, row, look});
}

void ShopPopup::updateDiscount() {
  // A purchase and the end of an offer both change the discount while the shop is open.
  LogicMan::getInstance()->checkDiscount();
  const int percent = Game::getInstance()->discountPercent;
  if (percent == _discountPercent) return;

  _discountPercent = percent;
  for (Row& row : _rows) {
    const tav::ShopProduct* product = _shop.getProduct(row.productId);
    // A product gone from the catalogue leaves its row with the old look.
    if (!product) continue;
    // Only the look is replaced; the tap item, the highlight and the check mark hang on the row's
    // node and stay.
    row.look->removeFromParent();
    row.look = ui::add(row.node, make<Node>(), {0, 0, anchor::kBottomLeft, 1});
    fillShopRow(row.look, *product, percent);
  }
}

MenuItem* ShopPopup::addArrow(Node* panel, const char* picture, int side, ui::Callback callback) {
  return ui::addButton(panel, {picture}, {panel->contentSize().width / 2 + 100 * side, 30}, std::move(callback));
}

void ShopPopup::leftBtnCallBack() { turnPage(-1); }

void ShopPopup::rightBtnCallBack() { turnPage(1); }

void ShopPopup::turnPage(int step) {
  // onScrollToPage enables the arrows again, so a page turn has to end in that event.
  _leftArrow->setEnabled(false);
  _rightArrow->setEnabled(false);
  _pageView->moveToPage(_pageView->currentPage() + step, true);
}

void ShopPopup::onScrollToPage() {
  const int page = _pageView->currentPage();
  _leftArrow->setVisible(page > 0);
  _rightArrow->setVisible(page < _pageView->lastPage());
  _leftArrow->setEnabled(true);
  _rightArrow->setEnabled(true);
  updateSelect(page);
}

void ShopPopup::updateSelect(int page) {
  const int first = page * kRowsPerPage;
  const int end = std::min(first + kRowsPerPage, static_cast<int>(_rows.size()));
  // A selection already on this page is left alone, and an empty shop keeps -1. With 9 rows, page
  // 1 covers positions 6 to 8.
  if (first >= end || (_selected >= first && _selected < end)) return;

  int best = first;
  while (best < end && !_rows[best].bestValue) ++best;
  selectItem(best < end ? best : first);
}

void ShopPopup::selectItem(int position) {
  _selected = position;
  // One highlight and one check mark travel from row to row; the Ref members keep them alive while
  // they have no parent.
  _highLight->removeFromParent();
  _checkMark->removeFromParent();
  ui::add(_rows[position].node, _highLight, {0, 0, anchor::kBottomLeft});
  ui::add(_rows[position].node, _checkMark, {26, 26.5, anchor::kCenter, 2});
}

void ShopPopup::itemBtnCallBack(int position) {
  if (position == _selected) return;
  selectItem(position);
  ui::playClick();
}

void ShopPopup::buyBtnCallBack() {
  // Without a selection, or when the id is no longer in the catalogue, the button does nothing.
  if (const tav::ShopProduct* product = _selected < 0 ? nullptr : _shop.getProduct(_rows[_selected].productId)) {
    _shop.buyProduct(product);
    ui::playClick();
  }
}
