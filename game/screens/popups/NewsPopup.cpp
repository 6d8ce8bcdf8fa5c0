/*
 * Stacks the news texts and dates into one node and shows it through a vertically scrolling view.
 * The list is laid out once, when the popup is built.
 */
#include "game/screens/popups/NewsPopup.h"

#include "core/res/Localization.h"
#include "game/data/tuning/ConfigMan.h"
#include "platform/engine/widget/ScrollView.h"

using namespace engine;

namespace {

constexpr Size kView{220, 270};
constexpr Color kInk{86, 43, 3};

Ref<Node> makeList() {
  auto list = make<Node>();
  // The items hang down from this node, which is raised to the top once their height is known.
  Node* top = ui::addGroup(list.get());
  // Runs downwards from 0 and ends at minus the list's height. With a text 30 high and a date 14
  // high it goes to -40, then to -74, so the group is raised by 74. Without news the height stays
  // 0.
  float y = 0;
  for (const News& news : ConfigMan::getInstance()->news) {
    const ui::TextStyle wrapped = ui::bold(13, kInk).boxed({kView.width, 0}, HAlign::kLeft);
    y -= ui::addText(top, news.text, wrapped, {kView.width / 2, y, anchor::kTop})->contentSize().height + 10;
    y -=
        ui::addText(top, news.date, ui::bold(12, kInk), {kView.width, y, anchor::kTopRight})->contentSize().height + 20;
  }
  top->setPosition({0, -y});
  list->setContentSize({kView.width, -y});
  return list;
}

}  // namespace

void NewsPopup::initUI() {
  Sprite* panel = addPanel("ui/main/news_popup_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addSprite(panel, tav::Localization::getInstance()->getLocalizedFilePath("ui/main/bulletin.png"),
                {width / 2, height - 40});
  ui::add(panel, make<ScrollView>(kView, makeList(), ScrollView::Axis::kVertical), {width / 2, 300, anchor::kTop});
  addCloseButton(panel, {width - 20, height - 20});
}
