/*
 * Covers a strip of pages and the controls that can sit on it, by dragging and tapping at stage
 * points. The view is 100 by 100 with pages of the same size, so page n rests with the container
 * at x = -100 * n. Gliding takes time, so tests call run() after a drag before they look at the
 * page.
 */
#include <gtest/gtest.h>

#include "core/ui/PagedScrollView.h"
#include "core/ui/ScrollControls.h"
#include "platform/engine/widget/Menu.h"
#include "tests/support/Stage.h"

namespace tav {
namespace {

using namespace engine;

class Pages : public testing::Test, public test::Stage {
 protected:
  Ref<PagedScrollView> view =
      scene->addChild(PagedScrollView::create(ScrollOrientation::kHorizontal, 3, {100, 100}, {100, 100}));
  // Declared before the subscription, whose callback writes to it.
  int settled = 0;
  Subscription settling = view->subscribe(kEventTypeScrollToPage, [this](WEvent*) { ++settled; });
};

TEST_F(Pages, ADragOfOverAThirdTurnsThePage) {
  // 30 of 100 points is under a third and falls back, 40 turns one page, 150 turns two. 900 and 60
  // would leave the three pages and end on the last and the first.
  const std::pair<float, int> pageAfterDrag[] = {{-30, 0}, {-40, 1}, {-150, 2}, {-900, 2}, {60, 0}};
  for (const auto& [length, page] : pageAfterDrag) {
    view->moveToPage(0, false);
    // Cleared after the jump to page 0, so that only the drag is counted. A strip that falls back
    // to its old page must report that once as well.
    settled = 0;
    drag({50, 50}, {50 + length, 50});
    drag({50, 50}, {-500, 50});  // Refused, because the strip is gliding.
    run(0.3F);
    EXPECT_EQ(view->currentPage(), page) << length;
    EXPECT_EQ(view->container()->position(), Vec2(-100 * page, 0));
    EXPECT_EQ(settled, 1);
  }
}

TEST_F(Pages, ARangeMovesTheViewIntoItAndCanStopTheDrag) {
  // Page 0 lies outside the new range, so the view goes to the nearest page in it, -1, and reports
  // it.
  view->setScrollRange(-2, -1, true);
  EXPECT_EQ(view->currentPage(), -1);
  EXPECT_EQ(settled, 1);

  director.input().touchBegan({50, 50});
  director.input().touchMoved({-30, 50});
  // The finger has gone 80 to the left, but -1 is the last page and the strip does not follow.
  EXPECT_EQ(view->container()->position(), Vec2(100, 0));
  director.input().touchEnded({-30, 50});
  run(0.3F);

  // A first page above the last: a page from the first on goes to the last.
  view->setScrollRange(2, 1, false);
  view->moveToPage(5, false);
  EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(Pages, TakesNoTouchOutsideItsRectangle) {
  int beneath = 0;
  scene->addChild(make<Menu>(make<MenuItem>([&] { ++beneath; }, Size(640, 960))), -1);
  // Both drags start outside the view and end inside it. The place of the press decides, so the
  // menu beneath gets them.
  drag({150, 50}, {50, 50});
  drag({50, 150}, {50, 50});
  run(0.3F);
  EXPECT_EQ(beneath, 2);
  EXPECT_EQ(view->container()->position(), Vec2(0, 0));

  // Starts just inside the corner, so the view takes it and the menu hears nothing.
  drag({90, 90}, {20, 90});
  run(0.3F);
  EXPECT_EQ(beneath, 2);
  EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(Pages, ControlsFireOnATapButNotOnADragNorWhereTheyAreClippedAway) {
  int fired = 0;
  const auto button = ScrollControlButton::create();
  button->setContentSize({600, 100});
  button->setCallback([&] { ++fired; });
  const Ref<Node> controls[] = {button, ScrollMenu::createWithItem(make<MenuItem>([&] { ++fired; }, Size(600, 100)))};

  for (const Ref<Node>& control : controls) {
    fired = 0;
    view->container()->addChild(control);
    // Moving 9 points still counts as a tap and 11 as a drag. The tap at 150 hits the 600 wide
    // control but lies outside the 100 wide view, so one of the three fires.
    for (const auto& [from, to] : {std::pair(50, 41), std::pair(50, 39), std::pair(150, 150)}) {
      drag({from, 20}, {to, 20});
      run(0.3F);
    }
    EXPECT_EQ(fired, 1);
    control->removeFromParent();
  }
}

TEST_F(Pages, AControlIsNotPressedBeyondItsTouchSize) {
  int fired = 0;
  auto* menu =
      view->container()->addChild(ScrollMenu::createWithItem(make<MenuItem>([&] { ++fired; }, Size(200, 200))));
  menu->setTouchSize({50, 50});
  tap({55, 20});
  tap({20, 55});
  // Short enough for a tap, but it ends outside the 50 points. Start and end must both lie within.
  drag({48, 20}, {52, 20});
  EXPECT_EQ(fired, 0);
  tap({48, 48});
  EXPECT_EQ(fired, 1);
}

TEST_F(Pages, AnItemsCallbackReadsWhereTheTapEnded) {
  Vec2 read;
  // Declared first, because the callback refers to the menu before it exists. It reads the pointer
  // only when tapped.
  TouchPosMenu* menu = nullptr;
  menu =
      scene->addChild(TouchPosMenu::createWithItem(make<MenuItem>([&] { read = menu->lastTouchEnd(); }, Size(80, 80))));
  drag({10, 10}, {30, 20});
  EXPECT_EQ(read, Vec2(30, 20));
}

}  // namespace
}  // namespace tav
