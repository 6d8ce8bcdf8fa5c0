/*
 * Sends touches at fixed points and reads the outcome from a string to which each button adds its
 * letter. The string thus shows which button was hit, how often and in what order. Between press
 * and release the tests change buttons, scenes or the overlay, to see which presses still count.
 */
#include <gtest/gtest.h>

#include "platform/engine/widget/Menu.h"
#include "platform/engine/widget/ScrollView.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

constexpr Vec2 kSpot{100, 100};

class Touches : public testing::Test, public test::Stage {
 protected:
  /// An invisible 40 x 40 button on the spot, which adds its letter to `taps`.
  MenuItem* addButton(Node* parent, char letter, int z = 0) {
    const auto item = make<MenuItem>([this, letter] { taps += letter; }, Size(40, 40));
    parent->addChild(make<Menu>(item), z)->setPosition(kSpot);
    // The tree owns the button, so the bare pointer is good only while its menu stays there; a
    // test that removes the menu must hold a Ref.
    return item.get();
  }

  std::string taps;
};

TEST_F(Touches, GoToTheTopmostButtonThatIsShownAndEnabled) {
  MenuItem* high = addButton(scene.get(), 'h', 1);
  MenuItem* early = addButton(scene.get(), 'e');
  Node* group = scene->addChild(make<Node>());
  // Mirrored by a negative scale, the button must still be hit.
  addButton(group, 'l')->setScale({-1, 1});

  tap(kSpot);
  high->setEnabled(false);
  tap(kSpot + Vec2(19, 19));
  // Setting the same z again moves a node in front of its equals, so "e" now covers "l". Further
  // down the group comes forward in the same way, but it is hidden and "e" answers again.
  early->parent()->setZOrder(0);
  tap(kSpot);
  group->setZOrder(0);
  group->setVisible(false);
  tap(kSpot);
  // The button reaches 20 units from its middle: 19 hit it above, 21 misses.
  tap(kSpot + Vec2(21, 0));
  EXPECT_EQ(taps, "hlee");
}

TEST_F(Touches, APressIsCheckedAgainOnRelease) {
  const std::function<void(MenuItem*)> spoilers[] = {
      [](MenuItem* item) { item->setEnabled(false); },
      [](MenuItem* item) { item->parent()->setVisible(false); },
      [](MenuItem* item) { item->parent()->removeFromParent(); },
      [this](MenuItem*) {
        director.input().touchMoved({0, 0}), director.input().touchCancelled();
      },
      [this](MenuItem*) { director.replaceScene(make<Scene>()); },
  };
  for (const auto& spoil : spoilers) {
    // The Ref keeps the item alive for the last check, even when its menu has been removed.
    const Ref<MenuItem> item = addButton(scene.get(), 'x');
    director.input().touchBegan(kSpot);
    EXPECT_TRUE(item->isSelected());
    spoil(item.get());
    director.input().touchEnded(kSpot);
    EXPECT_FALSE(item->isSelected());
  }
  EXPECT_EQ(taps, "");
}

TEST_F(Touches, APressOnTheOverlayOutlivesAChangeOfSceneBeneathIt) {
  const auto overlay = make<Scene>();
  addButton(overlay.get(), 'o');
  director.setOverlay(overlay);
  director.replaceScene(make<Scene>());
  // Tapped while the change of scene is still waiting, and then pressed across the frame that
  // carries it out. Both must count, as the overlay is no part of the scene being replaced.
  tap(kSpot);
  director.input().touchBegan(kSpot);
  director.update(kFrame);
  director.input().touchEnded(kSpot);
  director.setOverlay(nullptr);
  EXPECT_EQ(taps, "oo");
}

TEST_F(Touches, AScrollViewStartsAtTheTopStopsAtTheEdgesAndHidesButtonsOutsideIt) {
  const auto content = make<Node>();
  content->setContentSize({200, 300});
  const auto* view = scene->addChild(make<ScrollView>(Size(200, 200), content, ScrollView::Axis::kVertical));
  addButton(content.get(), 'b');
  // 200 - 300 = -100 brings the top of the content to the top of the view. The button at height
  // 100 then has its middle on the lower edge: the tap at y = -5 is within the button but outside
  // the view, the one at y = 5 is within both.
  EXPECT_EQ(view->contentOffset(), Vec2(0, -100));

  tap({100, -5});
  EXPECT_EQ(taps, "");
  tap({100, 5});
  EXPECT_EQ(taps, "b");

  // Pulls up by 180 where only 100 are left, and sideways too. The offset must end at the edge,
  // with x unchanged.
  drag({10, 10}, {90, 190});
  run(1);
  EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
