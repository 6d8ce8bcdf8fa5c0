/*
 * Builds small layouts, each with one known fault or none, and compares them with what the layout
 * checks report. layoutFaults judges the texts on show, hidingFaults one chosen node. Each case
 * fills a new stage, which is stepped once, measured and removed before the next. The order in
 * which a case adds its nodes matters, since later siblings are drawn over earlier ones.
 */
#include <gmock/gmock.h>

#include "core/ui/PagedScrollView.h"
#include "platform/engine/action/Actions.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/widget/Menu.h"
#include "platform/engine/widget/ScrollView.h"
#include "tests/support/rig/Layout.h"
#include "tests/support/rig/Rig.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kButton[] = "ui/main/popup_btn_on.png";
/// A tag whose lower part narrows to a point.
constexpr char kTag[] = "ui/main/adfree_bg.png";

Label* addLabel(Node* parent, const std::string& text, Vec2 position, Vec2 anchor = anchor::kCenter) {
  Label* label = parent->addChild(make<Label>(text, "Helvetica-Bold", 14));
  label->setAnchor(anchor);
  label->setPosition(position);
  return label;
}

// The returned pointer does not own the item: the menu keeps it alive once the local reference
// goes, for as long as the menu itself lives. The menu is what gets moved, and the item stays
// centred on its origin, so position is the button's centre.
MenuItemImage* addButton(Node* parent, Vec2 position) {
  auto item = make<MenuItemImage>(kButton, "", "", [] {});
  Menu* menu = parent->addChild(make<Menu>(Ref<MenuItem>(item)));
  menu->setPosition(position);
  return item.get();
}

struct Case {
  const char* layout;
  std::function<void(Node*)> build;
  /// Empty when all reads well.
  const char* fault;
};

TEST(Legibility, EachWayInWhichATextFailsToReadIsFoundAndNoOther) {
  test::Rig rig;
  rig.openStage();
  const Case cases[] = {
      {"a caption on its button",
       [](Node* stage) {
         addButton(stage, {160, 100});
         addLabel(stage, "Buy", {160, 100});
       },
       ""},
      {"a text clear of a button",
       [](Node* stage) {
         addButton(stage, {160, 100});
         addLabel(stage, "Beside", {160, 160});
       },
       ""},
      {"a text that runs onto a button",
       [](Node* stage) {
         const float right = 160 + addButton(stage, {160, 100})->contentSize().width / 2;
         addLabel(stage, "Half way over", {right, 100});
       },
       "runs over the edge of the button popup_btn_on.png"},
      {"a caption under its button",
       [](Node* stage) {
         // The same two nodes as in the first case, added in the other order, so the button is
         // drawn over the text.
         addLabel(stage, "Buy", {160, 100});
         addButton(stage, {160, 100});
       },
       "lies under the button popup_btn_on.png"},
      {"a badge on a text",
       [](Node* stage) {
         addLabel(stage, "Covered", {160, 100});
         stage->addChild(make<Sprite>(kTag))->setPosition({170, 100});
       },
       "lies under adfree_bg.png"},
      {"a text on its tag",
       [](Node* stage) {
         Sprite* tag = stage->addChild(make<Sprite>(kTag));
         tag->setPosition({160, 100});
         // The position is in the tag's own coordinates: half way across and 0.7 of the way up,
         // where the tag is still broad.
         addLabel(tag, "AD", tag->contentSize().at({0.5, 0.7}));
       },
       ""},
      {"a text wider than its tag",
       [](Node* stage) {
         Sprite* tag = stage->addChild(make<Sprite>(kTag));
         tag->setPosition({160, 100});
         addLabel(tag, "No ads at all", tag->contentSize().at({0.5, 0.7}));
       },
       "leaves its panel adfree_bg.png"},
      {"a text on the narrowing point of its tag",
       [](Node* stage) {
         Sprite* tag = stage->addChild(make<Sprite>(kTag));
         tag->setPosition({160, 100});
         // At 0.15 of the height the text has to fit the narrow part of the picture, not just its
         // rectangle.
         addLabel(tag, "AD FREE", tag->contentSize().at({0.5, 0.15}));
       },
       "leaves its panel adfree_bg.png"},
      {"a text past the window's edge",
       [](Node* stage) {
         addLabel(stage, "Edge", {2, 100});
       },
       "leaves the window"},
      {"two texts with no room between them",
       [](Node* stage) {
         addLabel(stage, "WIN", {100, 100}, anchor::kRight);
         addLabel(stage, "120000", {100.5, 100}, anchor::kLeft);
       },
       "crowds \"120000\""},
      {"one line set in pieces",
       [](Node* stage) {
         const float width = addLabel(stage, "(5000", {100, 100}, anchor::kLeft)->contentSize().width;
         // This piece starts exactly where the first ends. With no gap at all the two count as one
         // line, whereas the gap of 0.5 in the case above counts as crowding.
         addLabel(stage, "+20% free)", {100 + width, 100}, anchor::kLeft);
       },
       ""},
      {"a text too long for its box",
       [](Node* stage) {
         stage->addChild(make<Label>(TextBlock{"Far too much to say in so small a box", "Helvetica", 12, {60, 28}}))
             ->setPosition({160, 100});
       },
       "is cut off by the box it is set in"},
      {"a text half out of its page",
       [](Node* stage) {
         auto* view = stage->addChild(
             tav::PagedScrollView::create(tav::ScrollOrientation::kHorizontal, 1, {100, 50}, {100, 50}));
         view->setPosition({50, 50});
         addLabel(view->container(), "Cut in half", {100, 25});
       },
       "is cut off by the view that holds it"},
      {"a line coming into a free scroll view",
       [](Node* stage) {
         auto content = make<Node>();
         content->setContentSize({100, 200});
         addLabel(content.get(), "Coming in", {50, 200});
         // A view that scrolls freely may cut a line at its edge, since scrolling brings it into
         // sight; the page in the case above may not.
         stage->addChild(make<ScrollView>(Size{100, 50}, content, ScrollView::Axis::kVertical))->setPosition({50, 50});
       },
       ""},
      {"Chinese whose last line keeps two characters alone",
       [](Node* stage) {
         // A Chinese character set at 14 is about 14 wide, so a width of 30 holds two (28) but not
         // three (42), and the four characters break into two and two.
         stage->addChild(make<Label>(TextBlock{"一二三四", "Helvetica", 14, {30, 0}}))->setPosition({160, 100});
       },
       "leaves \"一二\" alone on a line"},
      {"Chinese in short paragraphs of their own",
       [](Node* stage) {
         // A width of 80 holds all four characters (56), so the one break is the text's own, and
         // the short line after it is accepted.
         stage->addChild(make<Label>(TextBlock{"一二三四\n五六", "Helvetica", 14, {80, 0}}))->setPosition({160, 100});
       },
       ""},
      {"a text set too small",
       [](Node* stage) {
         addLabel(stage, "Tiny", {160, 100})->setScale(0.4F);
       },
       "is too small to read"},
      {"a text beside what a clipping node cuts away",
       [](Node* stage) {
         addLabel(stage, "Clear", {160, 100});
         // The window begins at height 120 and cuts away the part of the tag below that, which
         // leaves the text at 100 uncovered.
         auto* window = stage->addChild(make<ClippingNode>(Rect{{100, 120}, {120, 60}}));
         window->addChild(make<Sprite>(kTag))->setPosition({160, 110});
       },
       ""},
      {"two texts turned apart, whose upright boxes overlap",
       [](Node* stage) {
         // At 45 degrees, centres 30 apart leave about 30 x 0.71 = 21 between the two lines of
         // text, more than the height of a line set at 14. In the next case 10 apart leaves about
         // 7, which is less.
         addLabel(stage, "Turned one", {150, 100})->setRotation(-45);
         addLabel(stage, "Turned two", {180, 100})->setRotation(-45);
       },
       ""},
      {"two texts turned into each other",
       [](Node* stage) {
         addLabel(stage, "Turned one", {150, 100})->setRotation(-45);
         addLabel(stage, "Turned two", {160, 100})->setRotation(-45);
       },
       "overlaps \"Turned two\""},
      {"a picture passing behind a text",
       [](Node* stage) {
         stage->addChild(make<Sprite>(kTag))->runAction(act::moveBy(5, {100, 0}));
         // The sprite is fetched back as the stage's last child, so this has to come before the
         // label is added.
         stage->children().back()->setPosition({150, 100});
         addLabel(stage, "Swum past", {170, 100});
       },
       ""},
      {"a text and a picture that pass each other",
       [](Node* stage) {
         // Text and picture both move, so their overlap is a passing one and is excused. In the
         // next case the text stays still, and the same moving picture is a fault.
         addLabel(stage, "Rising", {160, 100})->runAction(act::moveBy(5, {0, 100}));
         stage->addChild(make<Sprite>(kTag))->runAction(act::moveBy(5, {100, 0}));
         stage->children().back()->setPosition({150, 100});
       },
       ""},
      {"a still text under a picture that passes it",
       [](Node* stage) {
         addLabel(stage, "Still", {160, 100});
         stage->addChild(make<Sprite>(kTag))->runAction(act::moveBy(5, {100, 0}));
         stage->children().back()->setPosition({150, 100});
       },
       "lies under adfree_bg.png"},
      {"a faded text under a button",
       [](Node* stage) {
         addLabel(stage, "Gone", {160, 100})->setOpacity(0);
         addButton(stage, {160, 100});
       },
       ""},
  };

  for (const auto& [layout, build, fault] : cases) {
    Node* stage = rig.show(make<Node>());
    build(stage);
    rig.step();
    // An expected fault may be joined by others, while a case without one fails on any message at
    // all, which guards against false alarms.
    if (*fault) {
      EXPECT_THAT(rig.layoutFaults(), Contains(HasSubstr(fault))) << layout;
    } else {
      EXPECT_THAT(rig.layoutFaults(), IsEmpty()) << layout;
    }
    stage->removeFromParent();
  }
}

struct WholeCase {
  const char* layout;
  /// Returns the node that must show whole.
  std::function<Node*(Node*)> build;
  /// Empty when it shows whole.
  const char* fault;
};

TEST(Legibility, WhatHidesPartOfANodeIsFoundAndNothingElse) {
  test::Rig rig;
  rig.openStage();
  const WholeCase cases[] = {
      {"a button with its caption",
       [](Node* stage) {
         MenuItemImage* button = addButton(stage, {160, 100});
         // The caption is a child of the button, and a node's own children do not count as hiding
         // it.
         addLabel(button, "Buy", button->contentSize().center());
         return button;
       },
       ""},
      {"a button off the window's edge",
       [](Node* stage) {
         return addButton(stage, {320, 100});
       },
       "popup_btn_on.png at 320, 100 leaves the window"},
      {"a button scrolled half out of a view that scrolls freely",
       [](Node* stage) {
         const auto content = make<Node>();
         content->setContentSize({640, 200});
         MenuItemImage* button = addButton(content.get(), {300, 100});
         // The view is 300 wide and the button is centred at 300, so its right half is cut off.
         // Unlike layoutFaults with a line of text, hidingFaults reports this in a freely
         // scrolling view too.
         stage->addChild(make<ScrollView>(Size(300, 200), content, ScrollView::Axis::kHorizontal));
         return button;
       },
       "is cut off by the view that holds it"},
      {"a button under a badge",
       [](Node* stage) {
         MenuItemImage* button = addButton(stage, {160, 100});
         stage->addChild(make<Sprite>(kTag))->setPosition({170, 100});
         return button;
       },
       "popup_btn_on.png at 160, 100 lies under adfree_bg.png"},
      {"a caption under a badge",
       [](Node* stage) {
         Label* caption = addLabel(stage, "Covered", {160, 100});
         stage->addChild(make<Sprite>(kTag))->setPosition({170, 100});
         return caption;
       },
       "\"Covered\" at 160, 100 lies under adfree_bg.png"},
      {"a button with a badge bobbing over it",
       [](Node* stage) {
         MenuItemImage* button = addButton(stage, {160, 100});
         // A badge that stays put over the button is a fault, as above; one that is moving is not.
         stage->addChild(make<Sprite>(kTag))->runAction(act::moveBy(5, {0, 10}));
         stage->children().back()->setPosition({170, 100});
         return button;
       },
       ""},
  };

  for (const auto& [layout, build, fault] : cases) {
    Node* stage = rig.show(make<Node>());
    const Node* whole = build(stage);
    rig.step();
    if (*fault) {
      EXPECT_THAT(test::hidingFaults(*whole, 2), Contains(HasSubstr(fault))) << layout;
    } else {
      EXPECT_THAT(test::hidingFaults(*whole, 2), IsEmpty()) << layout;
    }
    stage->removeFromParent();
  }
}

}  // namespace
