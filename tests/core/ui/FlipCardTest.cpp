/*
 * Tests which zone a touch falls in, and then the whole card on a drawn stage, by the colours that
 * show and the handlers that fire. Front, top and back have colours of their own, so one pixel
 * tells which side is visible and which way up. Touches go through the rig as a press, moves and a
 * release, and the handlers append words to one string, whose order is part of the check.
 */
#include "core/ui/flipcard/FlipCard.h"
#include "platform/engine/resource/TextureCache.h"
#include "platform/engine/scene/ClippingNode.h"
#include "tests/support/Canvas.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

using namespace engine;
using namespace test;
using enum FlipCardMesh::FlipDirection;

constexpr int kAllZones = 255;

TEST(FlipZones, GrowForASingleEdgeAndForTheFlipInProgress) {
  // On a 100 by 100 card the usual borders lie at the thirds: {32, 68} is a corner, {35, 32} an
  // edge and the centre nothing. A corner enabled alone reaches in to {35, 35}. During a flip its
  // zone widens too: bottom right still holds at {52, 48}, and the left edge gives way to the
  // corner between y = 74 and y = 76.
  const struct {
    int enabled;
    FlipZones::Direction inProgress;
    Vec2 point;
    FlipZones::Direction expected;
  } cases[] = {
      {kAllZones, kNone, {50, 50}, kNone},
      {kAllZones, kNone, {32, 68}, kTopLeft},
      {kAllZones, kNone, {35, 32}, kBottom},
      {kAllZones, kNone, {101, 1}, kNone},
      {0, kNone, {1, 1}, kNone},
      {kTopRight, kNone, {35, 35}, kTopRight},
      {kTopRight, kNone, {10, 90}, kNone},
      {kLeft | kTopLeft, kNone, {65, 50}, kLeft},
      {kBottomRight | kTopLeft, kNone, {65, 10}, kNone},
      {kAllZones, kBottomRight, {52, 48}, kBottomRight},
      {kAllZones, kBottomRight, {1, 99}, kNone},
      {kAllZones, kLeft, {48, 74}, kLeft},
      {kAllZones, kLeft, {48, 76}, kTopLeft},
  };
  for (const auto& [enabled, inProgress, point, expected] : cases) {
    EXPECT_EQ(FlipZones(enabled).zoneAt(point, {100, 100}, inProgress), expected) << point.x << ", " << point.y;
  }
}

/// A card that fills the stage. Its front is red with a green top, and its back blue.
class Card : public testing::Test {
 protected:
  Card() {
    rig.openStage();
    Image front = plainImage(40, 60, kRed);
    // Pixels are stored from the top row down, so this paints the upper 10 of 60 rows.
    std::fill_n(front.pixels.begin(), 40 * 10, kGreen);
    // The card loads its textures by these names, so they must be in the cache before the load
    // calls.
    TextureCache::getInstance()->add("front", make<Texture>(front));
    TextureCache::getInstance()->add("back", make<Texture>(plainImage(40, 60, kBlue)));

    card = rig.show(FlipCard::create({320, 480}));
    card->loadFrontTexture("front");
    card->loadBackTexture("back");
    card->setEnableFlipDirMask(kAllZones);
    card->setFlipStartHandler([this] { heard += "start "; });
    card->setStepHandler([this] { heard += "step "; });
    card->setFlipStopHandler([this] { heard += "stop "; });
    card->setFlipRestoreHandler([this] { heard += "restore "; });
    card->setEndHandler([this] { heard += "end "; });
  }

  /// What shows at these fractions of the flat card.
  Color colorAt(Vec2 share) {
    // Measured from the centre of the card's real size, which is smaller than its content size.
    // The factor 2 turns points into pixels of the frame.
    const Vec2 pixel = (card->contentSize().center() + card->getCardRealSize().at(share - anchor::kCenter)) * 2;
    const Image frame = rig.drawFrame();
    // Image rows count from the top and stage points from the bottom, so y is flipped.
    return frame.at(static_cast<int>(pixel.x), frame.height - 1 - static_cast<int>(pixel.y));
  }

  /// Presses the bottom right corner, then moves to each of these distances to the left of there.
  void pull(std::initializer_list<int> distances) {
    card->setTouchEnabled(true);
    rig.press({300, 20});
    for (const int distance : distances) rig.moveTo({300 - distance, 20});
  }

  Rig rig;
  FlipCard* card = nullptr;
  std::string heard;
};

TEST_F(Card, LiesFlatAndUprightWithoutADeformer) {
  // No deformer is set, so the drag must leave the picture as it was.
  pull({50});

  EXPECT_NEAR(card->getCardRealSize().height, 480 / 1.747, 0.1);
  EXPECT_EQ(colorAt({0.01, 0.99}), kGreen);
  EXPECT_EQ(colorAt({0.99, 0.01}), kRed);
  // Just past the right edge, where the empty stage shows.
  EXPECT_EQ(colorAt({1.01, 0.5}), color::kBlack);
  EXPECT_EQ(FlipCard::create({320, 0}), nullptr);
}

TEST_F(Card, HalfPeeledByCodeShowsItsBackAtTheFold) {
  card->mesh().setDeformerType(FlipCardMesh::DeformerType::kCylinder);
  card->setFlipDirection(kBottomRight);
  card->setTargetFactor(0.5);
  rig.run(0.25);
  // The factor gains about 1 per second on its way to the target. The tolerance allows for whole
  // frames.
  EXPECT_NEAR(card->factor(), 0.25, 0.02);
  rig.run(0.5);
  EXPECT_NEAR(card->factor(), 0.5, 1e-4);

  rig.screenshot("flip-card");
  // The corner has left this place, the fold shows the back, and beyond it the front still lies
  // flat.
  EXPECT_EQ(colorAt({0.9, 0.05}), color::kBlack);
  EXPECT_EQ(colorAt({0.55, 0.3}), kBlue);
  EXPECT_EQ(colorAt({0.2, 0.6}), kRed);

  // Targets above 1 are cut to 1.
  card->setTargetFactor(7);
  rig.run(1);
  EXPECT_NEAR(card->factor(), 1, 1e-4);
  EXPECT_EQ(colorAt({0.1, 0.8}), kBlue);
  // Flips driven by code call none of the handlers.
  EXPECT_EQ(heard, "");
}

TEST_F(Card, IsDrawnWithinAClipThatGoesOnAfterIt) {
  // Keeps the card alive between leaving its parent and joining the clip.
  const Ref<FlipCard> kept(card);
  card->removeFromParent();
  const auto triangle = make<ClippingNode>(make<Polygon>(std::vector<Vec2>{{0, 0}, {320, 0}, {320, 480}}));
  triangle->addChild(kept);
  rig.show(triangle);

  EXPECT_EQ(colorAt({0.8, 0.2}), kRed);
  // Within the card but above the diagonal of the triangle, so it is clipped away.
  EXPECT_EQ(colorAt({0.2, 0.7}), color::kBlack);
}

TEST_F(Card, FallsBackFromASmallLiftAndStaysAfterALargerOne) {
  pull({10});
  rig.release();
  EXPECT_EQ(card->factor(), 0);
  EXPECT_EQ(std::exchange(heard, ""), "start stop restore ");

  card->setStepFactor(0.2F);
  // Five moves give one start and three steps: a move that changes the factor too little for the
  // step factor of 0.2 is not heard.
  pull({12, 32, 42, 74, 24});
  rig.release();
  // Released at 24, the card stays where it is and no restore is heard, unlike after the lift of
  // 10 above.
  EXPECT_NEAR(card->factor(), 0.18, 1e-4);
  EXPECT_EQ(heard, "start step step step stop ");

  // A new press on the same corner keeps the lift, whereas the press further left below lays the
  // card flat.
  pull({});
  EXPECT_NEAR(card->factor(), 0.18, 1e-4);
  rig.press({100, 20});
  EXPECT_EQ(card->factor(), 0);
}

TEST_F(Card, EndsOnceAndIsNotDeformedAfterwardsButLiesFlatForAnotherCorner) {
  card->mesh().setDeformerType(FlipCardMesh::DeformerType::kCylinder);
  const Image flat = rig.drawFrame();
  pull({11, 200, 210});
  // The frame at the end of the flip. The later move back and the release must neither change it
  // nor call another handler, not even stop.
  const Image ended = rig.drawFrame();
  rig.moveTo({300, 20});
  rig.release();

  EXPECT_EQ(heard, "start end ");
  EXPECT_TRUE(rig.drawFrame().pixels == ended.pixels);
  // The opposite corner, near the top left. The press alone has to restore the picture from before
  // the flip.
  rig.press({20, 460});
  EXPECT_TRUE(rig.drawFrame().pixels == flat.pixels);
}

TEST_F(Card, AStartHandlerMayRefuseTheTouch) {
  // Replaces the handler that notes the start. The stop handler must stay silent as well, for a
  // flip that was refused.
  card->setFlipStartHandler([this] { card->flipStop(); });
  pull({100});
  rig.release();

  EXPECT_EQ(card->factor(), 0);
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace tav
