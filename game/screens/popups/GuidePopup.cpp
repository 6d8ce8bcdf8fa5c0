/*
 * Steps through a fixed set of help pages with two arrows. The page index is the one piece of
 * state: the handlers change it, showMsg() loads the text, picture and number for it, and
 * refreshUI() sets the arrows to match.
 */
#include "game/screens/popups/GuidePopup.h"

#include <utility>

#include "core/res/Localization.h"
#include "core/util/Format.h"

using namespace engine;

namespace {

constexpr int kPages = 6;

}  // namespace

void GuidePopup::initUI() {
  Sprite* panel = addPanel("ui/main/guide_popup_bg.png");
  const auto [width, height] = panel->contentSize();

  ui::addSprite(panel, "ui/main/guide_title.png", {width / 2, height});
  _message = ui::addText(panel, "", ui::plain(13, {86, 43, 3}).boxed({165, 160}, HAlign::kLeft, VAlign::kTop),
                         {180, height - 30, anchor::kTop});
  _pageNumber = ui::addText(panel, "", ui::bold(12, {254, 199, 8}), {width - 20, 20});
  _icon = ui::add(panel, make<Sprite>(), {50, height / 2});
  _previous = addArrow(panel, "prev", {10, height / 2, anchor::kRight}, -1, [this] { prevBtnCallBack(); });
  _next = addArrow(panel, "next", {width - 15, height / 2, anchor::kLeft}, 1, [this] { nextBtnCallBack(); });
  addCloseButton(panel, {265, 145});
  // The text, number and icon were created empty, and these two calls fill in the first page.
  showMsg();
  refreshUI();
}

GuidePopup::Arrow GuidePopup::addArrow(Node* panel, const std::string& name, ui::Place home, int step,
                                       ui::Callback callback) {
  const std::string stem = "ui/main/" + name + "_btn_";
  const ui::ButtonLook look{stem + "up.png", stem + "down.png", stem + "down.png"};
  return {ui::addButton(panel, look, home, std::move(callback)), home.position, step};
}

void GuidePopup::prevBtnCallBack() {
  if (_page <= 0) return;
  --_page;
  showMsg();
  refreshUI();
}

void GuidePopup::nextBtnCallBack() {
  // The index stays between 0 and kPages - 1, so showMsg() asks for resources 01 to 06.
  if (_page >= kPages - 1) return;
  ++_page;
  showMsg();
  refreshUI();
}

void GuidePopup::showMsg() {
  _message->show(tav::localized(tav::formatText("guide_msg_%02d", _page + 1)));
  _icon->setImage(tav::formatText("ui/main/guide_icon_%02d.jpg", _page + 1));
  _pageNumber->show(std::to_string(_page + 1));
}

void GuidePopup::refreshUI() {
  _previous.enable(_page > 0);
  _next.enable(_page < kPages - 1);
}

void GuidePopup::Arrow::enable(bool enabled) const {
  item->setEnabled(enabled);
  // The bounce moves the menu that holds the item, so home is the menu's position.
  Node* menu = item->parent();
  if (!enabled) {
    menu->stopAllActions();
    // The bounce may have been stopped halfway, and without this the arrow would stay off its
    // place.
    menu->setPosition(home);
  } else if (!menu->hasActions()) {
    // The step's sign gives the direction: -5 for the previous page, 5 for the next.
    const Vec2 outwards{5 * step, 0};
    menu->runAction(act::forever(act::sequence({act::moveBy(0.5F, outwards), act::moveBy(0.5F, -outwards)})));
  }
}
