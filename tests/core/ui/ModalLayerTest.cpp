/*
 * Runs the modal layers on a simulated stage and checks who gets a tap while a layer enters, stays
 * and leaves. Buttons that cover everything append their letter to taps, so the string shows which
 * layer took each touch and in what order. Time moves only through run(), which makes the lengths
 * of entry, stay and exit exact to the frame.
 */
#include <gmock/gmock.h>

#include "core/ui/FlashModalLayer.h"
#include "core/ui/IndicatorLayer.h"
#include "core/ui/SlideModalLayer.h"
#include "platform/engine/widget/Menu.h"
#include "tests/support/Stage.h"

namespace tav {
namespace {

using namespace engine;

constexpr Color kDim{0, 0, 0, 120};

class Modals : public testing::Test, public test::Stage {
 protected:
  /// A button so large that no slide takes it from under the finger.
  void addButton(Node* parent, char letter) {
    parent->addChild(make<Menu>(make<MenuItem>([this, letter] { taps += letter; }, Size(5000, 5000))));
  }

  // Layers made here get their colour before they join the scene, as adding them starts their
  // entry.
  template <class Modal>
  Ref<Modal> show() {
    auto modal = make<Modal>();
    modal->initWithColor(kDim);
    scene->addChild(modal, kModalZOrder);
    return modal;
  }

  std::string taps;
};

TEST_F(Modals, ASlidingLayerDarkensBlocksAndTakesNoTapOnceItIsLeaving) {
  addButton(scene.get(), 's');
  const auto popup = show<SlideModalLayer>();
  // Starts one stage width to the left, out of sight.
  EXPECT_EQ(popup->position(), Vec2(-320, 0));
  run(0.4F);
  EXPECT_EQ(popup->position(), Vec2(0, 0));
  EXPECT_EQ(popup->getBg()->opacity(), kDim.a);
  // The darkening is a sibling directly beneath the layer, not its child. It therefore keeps still
  // while the layer slides, and has to be removed along with it.
  EXPECT_THAT(scene->children(), testing::ElementsAre(testing::_, popup->getBg(), popup.get()));

  // The layer has no button yet, so this tap must vanish without reaching the s below.
  tap({10, 10});
  addButton(popup.get(), 'p');
  tap({10, 10});
  popup->quit();
  run(0.2F);
  // Halfway through the exit: neither p nor s may fire. The second quit() must not start the exit
  // over, or the layer would still be there 0.2 seconds later.
  tap({10, 10});
  popup->quit();
  run(0.2F);
  EXPECT_EQ(scene->children().size(), 1U);
  tap({10, 10});
  EXPECT_EQ(taps, "ps");
}

TEST_F(Modals, APressFromBeforeTheLayerCameFiresNothingBeneathIt) {
  addButton(scene.get(), 's');
  director.input().touchBegan({10, 10});
  const auto* modal = scene->addChild(ModalLayer::create(kDim, true, true));
  // The press began on the button, but the layer has come in between, so the release must not
  // count as a tap.
  director.input().touchEnded({10, 10});
  EXPECT_EQ(modal->scale(), Vec2(0.3F, 0.3F));

  run(0.4F);
  tap({10, 10});
  EXPECT_EQ(taps, "");
  EXPECT_EQ(modal->scale(), Vec2(1, 1));
  // With true as the last argument of create() the darkening stays clear, yet it still blocks the
  // tap. With false, as further down, it reaches the alpha of the colour.
  EXPECT_EQ(modal->getBg()->opacity(), 0);
}

TEST_F(Modals, APressOnTheOverlayOutlivesALayerThatComesBeneathIt) {
  const auto overlay = make<Scene>();
  addButton(overlay.get(), 'o');
  director.setOverlay(overlay);
  // The overlay lies above the scene, so a layer that joins the scene has no claim on this touch.
  director.input().touchBegan({10, 10});
  scene->addChild(ModalLayer::create(kDim, true, true));
  director.input().touchEnded({10, 10});
  director.setOverlay(nullptr);
  EXPECT_EQ(taps, "o");
}

TEST_F(Modals, ALayerThatComesBackWithItsDarkeningAppearsToNoOne) {
  struct Counting : Node {
    void onAppear() override { ++appearances; }
    int appearances = 0;
  };
  auto* host = scene->addChild(make<Node>());
  // The darkening becomes a child of host too, so layer and darkening leave and return together.
  auto* modal = host->addChild(ModalLayer::create(kDim, true, false));
  auto* child = modal->addChild(make<Counting>());
  run(0.4F);

  // Keeps the subtree alive while it has no parent.
  const Ref<Node> kept(host);
  host->removeFromParent();
  scene->addChild(kept);
  run(0.1F);
  // The 1 is from the first entry. On return the layer must show at full size at once, without
  // growing from 0.3 again.
  EXPECT_EQ(child->appearances, 1);
  EXPECT_EQ(modal->scale(), Vec2(1, 1));
  EXPECT_EQ(modal->getBg()->opacity(), kDim.a);
}

TEST_F(Modals, AFlashTakesNoTapOnceItIsLeaving) {
  addButton(show<FlashModalLayer>().get(), 'z');
  run(1);
  tap({10, 10});
  // Now 4.2 seconds in, and the layer goes at 4.4, so the tap falls into the exit.
  run(3.2F);
  tap({10, 10});

  addButton(show<SlideFlashModalLayer>().get(), 's');
  run(1);
  tap({10, 10});
  run(3.2F);
  tap({10, 10});
  EXPECT_EQ(taps, "zs");
}

TEST_F(Modals, BothFlashesAreGoneAfterTheirStayAndExit) {
  struct Flash : SlideFlashModalLayer {
    void willAppear() override { hooks += "will "; }
    void doAppear() override { hooks += "did "; }
    void willDisappear() override { hooks += "leave"; }
    std::string hooks;
  };
  const auto sliding = show<Flash>();
  const auto zooming = show<FlashModalLayer>();
  EXPECT_EQ(zooming->scale(), Vec2(5, 5));

  run(4.4F - kFrame);
  // Two layers and a darkening for each.
  EXPECT_EQ(scene->children().size(), 4U);
  // Zooming out has almost brought it back to the scale of 5 that it started from.
  EXPECT_GT(zooming->scale().x, 4);
  run(kFrame);
  EXPECT_TRUE(scene->children().empty());
  // The reference outlives the removal, so the hooks can still be read.
  EXPECT_EQ(sliding->hooks, "will did leave");
}

TEST_F(Modals, AnIndicatorsNewTimeOutCountsFromWhenItIsSet) {
  IndicatorLayer::start(nullptr, nullptr, nullptr, false, kDim);
  IndicatorLayer::setTimeout(30);
  run(5);
  IndicatorLayer::setTimeout(1);
  // Six seconds less a frame since the start. A limit counted from there would have ended the
  // indicator long ago.
  run(1 - kFrame);
  EXPECT_TRUE(IndicatorLayer::isShowing());
  run(kFrame);
  EXPECT_FALSE(IndicatorLayer::isShowing());
}

TEST_F(Modals, AnIndicatorsStopIsHeardOnceHoweverItEnds) {
  const auto start = [] { IndicatorLayer::start(nullptr, make<Node>(), nullptr, true, kDim); };
  // A stop, a new start in its place, a time-out and a change of scene. The last leaves scene
  // null, so it has to come at the end of the list.
  const std::function<void()> endings[] = {
      IndicatorLayer::stop,
      start,
      [] { IndicatorLayer::setTimeout(1); },
      [this] { scene = nullptr, director.replaceScene(make<Scene>()); },
  };
  for (const auto& end : endings) {
    int stops = 0;
    start();
    IndicatorLayer::addStopListener(
        this, [&](WEvent*) { ++stops; }, 0);
    IndicatorLayer::setTimeout(1);
    // Replaces the limit of 1 second, and is itself too short to count as one: after 2 seconds
    // nothing has stopped.
    IndicatorLayer::setTimeout(0.01F);
    run(2);
    EXPECT_EQ(stops, 0);

    // A finger that rests on the indicator keeps it alive, but the wait has ended all the same.
    director.input().touchBegan({10, 10});
    end();
    run(1);
    EXPECT_EQ(stops, 1);
    director.input().touchEnded({10, 10});
    // A further round must not reach the old listener, which belonged to the wait that ended and
    // refers to this round's stops.
    start();
    IndicatorLayer::stop();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(IndicatorLayer::isShowing());
  }
}

}  // namespace
}  // namespace tav
