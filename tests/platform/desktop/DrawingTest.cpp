/*
 * Builds small scenes on a Canvas, draws them without a window and compares colours at chosen
 * points. Points count from the bottom left of a scene of 640 x 960, whatever the size of the
 * frame, so the same probes hold after a resize. Where borders or the width of an edge matter, the
 * tests read pixels of the captured frame instead.
 */
#include "platform/desktop/Headless.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/scene/Label.h"
#include "platform/engine/widget/Menu.h"
#include "tests/support/Canvas.h"

namespace {

using namespace engine;
using namespace test;
using color::kBlack;
using color::kWhite;

class Drawing : public testing::Test, protected Canvas {
 protected:
  static Ref<Sprite> square(Color fill, Vec2 position, int side = 100) {
    auto sprite = make<Sprite>(frameOf(plainImage(side, side, fill)));
    sprite->setPosition(position);
    return sprite;
  }

  // Reaches 500 points to each side of its parent's origin, more than enough to fill a window()
  // and show where the clip ends.
  static Ref<Sprite> flood(Color fill) { return square(fill, {}, 1000); }

  /// A clip of 200 x 200 points about `centre`.
  static Ref<ClippingNode> window(Vec2 centre, float degrees) {
    auto clip = make<ClippingNode>(Rect{{-100, -100}, {200, 200}});
    clip->setPosition(centre);
    clip->setRotation(degrees);
    return clip;
  }

  void expectColors(std::initializer_list<std::pair<Vec2, Color>> probes) const {
    for (const auto& [point, color] : probes) EXPECT_THAT(at(point), looksLike(color)) << point.x << ", " << point.y;
  }

  static void resize(Size frame) { Director::getInstance()->view().frameSize = frame; }
};

TEST_F(Drawing, ASpriteStandsUprightAboutItsAnchorAndTurnsClockwise) {
  Image picture = plainImage(100, 100, kBlue);
  // Rows run from the top, so the first half of the pixels is the upper half of the picture.
  std::fill_n(picture.pixels.begin(), picture.pixels.size() / 2, kRed);
  Sprite* sprite = scene().addChild(make<Sprite>(frameOf(picture)));
  sprite->setPosition({200, 300});
  // The picture covers 150 to 250 across and 250 to 350 up. The lower and left edges belong to it,
  // the upper and right ones do not.
  expectColors({{{150, 349}, kRed}, {{249, 250}, kBlue}, {{149, 300}, kBlack}, {{200, 350}, kBlack}});

  sprite->setRotation(90);
  expectColors({{{240, 300}, kRed}, {{160, 300}, kBlue}});

  sprite->setRotation(0);
  // An anchor may lie outside the picture. This one is on the right edge and a full height below
  // the bottom, so the picture covers 100 to 200 across and 400 to 500 up.
  sprite->setAnchor({1, -1});
  expectColors({{{100, 499}, kRed}, {{199, 400}, kBlue}, {{200, 450}, kBlack}, {{150, 399}, kBlack}});
}

TEST_F(Drawing, HigherAndLaterNodesCoverOthersAndNegativeChildrenLieBehindTheirParent) {
  Sprite* red = scene().addChild(square(kRed, {100, 100}), 1);
  scene().addChild(square(kGreen, {150, 100}), 1);
  scene().addChild(square(kWhite, {150, 150}));
  // A child's position counts from the lower left corner of its parent, here (50, 50), so blue is
  // centred at (50, 100) and shows only to the left of red.
  red->addChild(square(kBlue, {0, 50}), -1);
  expectColors({{{125, 125}, kGreen}, {{75, 100}, kRed}, {{25, 100}, kBlue}, {{150, 175}, kWhite}});

  // Red has this order already, but setting it again moves red behind green in the sequence, and
  // so on top.
  red->setZOrder(1);
  expectColors({{{125, 125}, kRed}});
}

TEST_F(Drawing, AlphaOpacityAndTintBlendWithWhatLiesBeneath) {
  scene().addChild(make<ColorLayer>(kBlue));
  // The colour is already multiplied by its alpha: red stays 128, and of the blue beneath 255 -
  // 128 = 127 remains.
  scene().addChild(square({128, 0, 0, 128}, {100, 100}));
  scene().addChild(square(kRed, {200, 100}))->setOpacity(64);
  scene().addChild(square(kWhite, {300, 100}))->setColor({255, 128, 0});
  expectColors({{{100, 100}, {128, 0, 127}}, {{200, 100}, {64, 0, 191}}, {{300, 100}, {255, 128, 0}}});

  scene().addChild(make<ColorLayer>(kBlack.withAlpha(128)));
  expectColors({{{500, 500}, {0, 0, 127}}});
}

TEST_F(Drawing, AMenusOpacityReachesItsPicturesButAPlainParentsDoesNot) {
  const auto item = make<MenuItemImage>(square(kRed, {}), nullptr, nullptr, nullptr);
  item->setPosition({100, 100});
  scene().addChild(make<Menu>(item))->setOpacity(128);
  Node* parent = scene().addChild(make<Node>());
  parent->addChild(square(kRed, {300, 100}));
  parent->setOpacity(128);

  expectColors({{{100, 100}, {128, 0, 0}}, {{300, 100}, kRed}});
}

TEST_F(Drawing, UprightClipsNestAndEndAtEveryWindowSize) {
  ClippingNode* outer = scene().addChild(window({200, 300}, 0));
  // Centred at (300, 400), the inner window shares with the outer one only 200 to 300 across and
  // 300 to 400 up.
  outer->addChild(window({100, 100}, 0))->addChild(flood(kRed));
  outer->addChild(square(kGreen, {-100, -100}));
  scene().addChild(square(kBlue, {500, 800}));

  for (const Size frame : {Size(640, 960), Size(1000, 480), Size(320, 901)}) {
    resize(frame);
    expectColors({{{298, 398}, kRed}, {{302, 350}, kBlack}, {{250, 402}, kBlack}, {{198, 350}, kBlack}});
    expectColors({{{102, 202}, kGreen}, {{98, 202}, kBlack}, {{500, 800}, kBlue}});
  }
}

TEST_F(Drawing, TurnedClipsNestAndLeaveNothingBehindForTheNext) {
  ClippingNode* diamond = scene().addChild(window({300, 300}, 45));
  diamond->addChild(flood(kGreen));
  Node* upright = diamond->addChild(make<Node>());
  upright->setRotation(-45);
  // The node between undoes the turn, so this window is a diamond about (441, 300). Each diamond
  // reaches 141 points from its centre.
  upright->addChild(window({141, 0}, 45))->addChild(flood(kRed));
  upright->addChild(square(kWhite, {100, 0}, 20));
  scene().addChild(window({100, 300}, 45))->addChild(flood(kBlue));

  expectColors({{{300, 430}, kGreen}, {{390, 390}, kBlack}, {{320, 380}, kGreen}});
  // (460, 300) lies within the inner diamond but 160 points from the centre of the outer one, so
  // it stays black.
  expectColors({{{360, 300}, kRed}, {{460, 300}, kBlack}, {{400, 300}, kWhite}});
  // (230, 350) lies outside the blue diamond; it would turn blue if an earlier clip were still in
  // force.
  expectColors({{{200, 300}, kBlue}, {{230, 350}, kGreen}});
}

TEST_F(Drawing, AWideWindowHasBlackBorders) {
  scene().addChild(flood(kRed))->setScale(4);
  resize({1000, 480});

  // At a height of 480 the scene is drawn at half size, 320 pixels wide, which leaves (1000 - 320)
  // / 2 = 340 on either side.
  const Image frame = desktop::captureFrame();
  for (const int x : {339, 660}) EXPECT_EQ(frame.at(x, 240), kBlack);
  for (const int x : {340, 659}) EXPECT_EQ(frame.at(x, 240), kRed);
}

TEST_F(Drawing, SpritesOfOnePictureShareADrawCall) {
  const Ref<SpriteFrame> picture = frameOf(plainImage(100, 100, {0, 0, 100, 100}));
  for (int count = 0; count < 150; ++count) scene().addChild(make<Sprite>(picture));

  EXPECT_EQ(desktop::renderFrame(), 1);
}

TEST_F(Drawing, ALabelsEdgesStayOnePixelWideAtEveryWindowSize) {
  // The fractions keep the edges of the letter from falling neatly between pixels.
  scene().addChild(make<Label>("I", "Helvetica-Bold", 40))->setPosition({320.3, 480.4});

  for (const float zoom : {1.0F, 1.37F, 3.0F}) {
    resize(winSize() * zoom);
    const Image frame = desktop::captureFrame();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < frame.width; ++x) {
      const int level = frame.at(x, frame.height / 2).r;
      solid += level == 255;
      blurred += level > 0 && level < 255;
    }
    // The stem grows with the window, to about 16.5 pixels at zoom 3, while the blur stays at one
    // pixel for each of its two edges.
    EXPECT_NEAR(solid, 5.5 * zoom, 1.5) << zoom;
    EXPECT_LE(blurred, 2) << zoom;
  }
}

}  // namespace
