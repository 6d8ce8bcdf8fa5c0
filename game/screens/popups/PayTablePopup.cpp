/*
 * Lays the current machine's symbols and payouts out on pages that scroll sideways. The first page
 * holds bonus, scatter and wild; the ordinary symbols fill the others in the order of the symbol
 * table. initUI works out the page count, while initNormalSymbolPage walks the whole table for its
 * page and keeps only that page's share, so both must agree on kSymbolsPerPage and on which ids
 * are ordinary.
 */
#include "game/screens/popups/PayTablePopup.h"

#include <algorithm>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/machine/SlotConfig.h"
#include "game/data/player/Game.h"
#include "game/screens/common/PageDots.h"

using namespace engine;
using tav::localized;

namespace {

constexpr Size kPage{278, 440};
constexpr int kSymbolsPerPage = 8;

Ref<Node> makePage(const char* titleKey) {
  auto page = make<Node>();
  ui::addText(page.get(), localized(titleKey), ui::bold(25).within(170), {140, 420});
  return page;
}

// Scales by the longer side, so the picture keeps its proportions: 160 by 120 with a side of 80
// gets a scale of 0.5 and shows at 80 by 60.
void addSymbol(Node* parent, const std::string& picture, Vec2 position, float side) {
  Sprite* symbol = ui::addSprite(parent, picture, position);
  symbol->setScale(side / std::max(symbol->contentSize().width, symbol->contentSize().height));
}

Node* addSpecialPanel(Node* page, float top, const std::string& picture, const char* nameKey) {
  Sprite* panel = ui::addSprite(page, "ui/main/special_symbol_bg.png", {140, top, anchor::kTop});
  addSymbol(panel, picture, {50, 50}, 80);
  ui::addText(panel, localized(nameKey), ui::bold(15, color::kYellow), {100, 80, anchor::kLeft});
  return panel;
}

void addDescription(Node* panel, const char* key) {
  ui::addText(panel, localized(key), ui::plain(12).boxed({145, 60}, HAlign::kLeft, VAlign::kTop),
              {100, 65, anchor::kTopLeft});
}

}  // namespace

void PayTablePopup::initUI() {
  const SlotConfig& machine = *Game::getInstance()->curSlotConfig;
  // Rounds up over the ordinary symbols, counting three entries of the table as special: (size - 3
  // + 7) / 8. Eleven symbols make 1 + 15 / 8 = 2 pages, twelve make 1 + 16 / 8 = 3.
  const int pages = 1 + (static_cast<int>(machine.symbols().size()) + 4) / kSymbolsPerPage;
  Sprite* panel = addPanel("ui/main/paytable_bg.png");

  auto* view = ui::add(panel, tav::PagedScrollView::create(tav::ScrollOrientation::kHorizontal, pages, kPage, kPage),
                       {5, 5, anchor::kBottomLeft});
  view->container()->addChild(initSpecialSymbolPage(machine));
  for (int page = 1; page < pages; ++page) {
    ui::add(view->container(), initNormalSymbolPage(machine, page - 1), kPage.at({page, 0}));
  }
  ui::add(panel, make<PageDots>(*view), {139, 20});
  ui::addInMenu(panel, ui::makeButton({"ui/main/close_btn_on.png"}, [this] { onCloseCallBack(); }), {273, 435});
}

Ref<Node> PayTablePopup::initSpecialSymbolPage(const SlotConfig& machine) {
  Ref<Node> page = makePage("help.special.title");
  addDescription(addSpecialPanel(page.get(), 390, machine.getSymbolImage(kSymbolBonus), "bonus.name"), "bonus.desc");
  Node* scatterPanel = addSpecialPanel(page.get(), 280, machine.getSymbolImage(kSymbolScatter), "scatter.name");
  addDescription(addSpecialPanel(page.get(), 170, machine.getSymbolImage(kSymbolWild), "wild.name"), "wild.desc");

  const PayTable& pays = machine.symbols().at(kSymbolScatter).payTable;
  float y = 65;
  for (auto pay = pays.rbegin(); pay != pays.rend(); ++pay, y -= 15) {
    ui::addText(scatterPanel, tav::formatText(localized("scatter.desc"), pay->first, pay->second),
                ui::plain(12).within(150), {100, y, anchor::kTopLeft});
  }
  return page;
}

Ref<Node> PayTablePopup::initNormalSymbolPage(const SlotConfig& machine, int page) {
  Ref<Node> node = makePage("help.normal.title");
  int index = 0;
  for (const auto& [id, symbol] : machine.symbols()) {
    if (id < kSymbolFirstOrdinary) continue;
    // The index counts ordinary symbols only and advances for those of other pages too, so a
    // symbol's place does not depend on the page being built. Index 11 gives page 1, place 3:
    // right column, second row, at x 145 and y 308.
    const auto [itsPage, place] = std::div(index++, kSymbolsPerPage);
    if (itsPage != page) continue;

    Sprite* cell = ui::addSprite(node.get(), "ui/main/normal_symbol_bg.png",
                                 {10 + 135 * (place % 2), 390 - 82 * (place / 2), anchor::kTopLeft});
    addSymbol(cell, machine.getSymbolImage(id), {35, 35}, 60);
    float y = 64;
    for (auto pay = symbol.payTable.rbegin(); pay != symbol.payTable.rend(); ++pay, y -= 17) {
      const Node* run = ui::addText(cell, std::to_string(pay->first) + "-", ui::plain(15), {75, y, anchor::kTopLeft});
      ui::addText(cell, std::to_string(pay->second), ui::plain(15, color::kYellow).within(34),
                  {75 + run->contentSize().width, y, anchor::kTopLeft});
    }
  }
  return node;
}
