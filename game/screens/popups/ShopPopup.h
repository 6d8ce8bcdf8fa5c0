#pragma once

#include <string>
#include <vector>

#include "core/ui/PagedScrollView.h"
#include "game/screens/common/Popup.h"

namespace tav {
class ShopMan;
struct ShopProduct;
}  // namespace tav

/// One shop's products in pages of six. It only starts a purchase; the shop and the flow see it through.
class ShopPopup : public Popup<ShopPopup> {
 public:
  explicit ShopPopup(tav::ShopMan& shop) : _shop(shop) {}

 private:
  /// A row knows its product by id, because a new catalogue may arrive while the shop is open.
  struct Row {
    std::string productId;
    bool bestValue;
    engine::Node* node;
    /// What the row shows of its product, apart from the selection.
    engine::Node* look;
  };

  void initUI() override;
  void addPages(engine::Node* panel);
  void addRow(const tav::ShopProduct& product);
  /// Writes the amounts anew whenever the discount has changed, so that each row shows what its purchase brings.
  void updateDiscount();
  /// `side` is -1 for the left arrow and 1 for the right.
  engine::MenuItem* addArrow(engine::Node* panel, const char* picture, int side, ui::Callback callback);

  void onScrollToPage();
  void updateSelect(int page);
  void selectItem(int position);
  void itemBtnCallBack(int position);
  void buyBtnCallBack();
  void leftBtnCallBack();
  void rightBtnCallBack();
  /// The arrows wait until the view has settled on its new page.
  void turnPage(int step);

  tav::ShopMan& _shop;
  std::vector<Row> _rows;
  int _selected = -1;
  /// The discount that the rows show.
  int _discountPercent = 0;
  tav::PagedScrollView* _pageView = nullptr;
  tav::Subscription _paging;
  engine::MenuItem* _leftArrow = nullptr;
  engine::MenuItem* _rightArrow = nullptr;
  engine::Ref<engine::Sprite> _highLight = engine::make<engine::Sprite>("ui/main/shop_item_selected_bg.png");
  engine::Ref<engine::Sprite> _checkMark = engine::make<engine::Sprite>("ui/main/selected.png");
};
