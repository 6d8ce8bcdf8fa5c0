#include <gtest/gtest.h>

#include "core/util/ClientUtils.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/scene/Polygon.h"
#include "platform/engine/scene/RenderTexture.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class ClientUtilsDisplayTest : public testing::Test {
 protected:
  ClientUtilsDisplayTest() { rig.openStage(); }

  Color colorAt(Vec2 point) {
    const Image frame = rig.drawFrame();
    return frame.at(static_cast<int>(point.x * 2), frame.height - 1 - static_cast<int>(point.y * 2));
  }

  test::Rig rig;
};

TEST_F(ClientUtilsDisplayTest, AFontShrinksToFitAndGrowsOnlyToItsLimit) {
  const auto sample = [] { return make<Label>("Jackpot", "Helvetica", 20); };
  const auto sizeAfter = [&](auto... room) {
    const auto label = sample();
    ClientUtils::adjustFontSize(label.get(), static_cast<float>(room)...);
    return label->fontSize();
  };
  const auto [width, height] = sample()->contentSize();

  EXPECT_FLOAT_EQ(sizeAfter(width / 2), 10);
  EXPECT_FLOAT_EQ(sizeAfter(width * 2), 20);
  EXPECT_FLOAT_EQ(sizeAfter(width * 2, 50), 40);
  EXPECT_FLOAT_EQ(sizeAfter(width * 2, 25), 25);
  EXPECT_FLOAT_EQ(sizeAfter(width, 12), 20);
  EXPECT_FLOAT_EQ(sizeAfter(width * 2, height / 4, 50), 5);
  EXPECT_FLOAT_EQ(sizeAfter(width * 2, height * 1.5, 50), 30);
}

TEST_F(ClientUtilsDisplayTest, RandomPositionsFillTheRectangle) {
  std::set<std::pair<float, float>> seen;
  for (int draw = 0; draw < 100; ++draw) {
    const Vec2 point = ClientUtils::randomPos({{10, 20}, {2.9, 0}});
    seen.emplace(point.x, point.y);
  }
  EXPECT_EQ(seen, (decltype(seen){{10, 20}, {11, 20}}));
}

TEST_F(ClientUtilsDisplayTest, ABoxedTextKeepsTheBorderOfItsPicture) {
  // Blue, with two points of red along its top.
  Image picture{16, 16, std::vector(size_t{16} * 16, kBlue)};
  std::fill_n(picture.pixels.begin(), 16 * 4, kRed);
  const std::string file = test::dataDirectory() / "box.png";
  ASSERT_TRUE(backend().images->save(picture, file, false));

  const std::string text = "A text that is long enough to wrap";
  Node* box = rig.show(ClientUtils::createScale9Text(text, "Helvetica", 14, color::kWhite, HAlign::kLeft, VAlign::kTop,
                                                     file, 1, 3, 1, 1, 10, 80));
  box->setPosition({100, 100});
  const Size size = ClientUtils::calcContentSize(text, "Helvetica", 14, 80, HAlign::kLeft, VAlign::kTop);
  EXPECT_GT(size.height, 2 * 14);
  EXPECT_EQ(box->contentSize(), size);

  const float top = 100 + size.height + 10;
  EXPECT_EQ(colorAt({95, top + 2}), color::kBlack);
  EXPECT_EQ(colorAt({95, top - 1}), kRed);
  EXPECT_EQ(colorAt({95, top - 4}), kBlue);
}

TEST_F(ClientUtilsDisplayTest, ColourCascadesToGrandchildren) {
  Node* root = rig.show(make<Node>());
  root->addChild(make<Node>())->addChild(make<Polygon>(Rect{{}, {20, 20}}));
  root->setColor(kRed);
  EXPECT_EQ(colorAt({10, 10}), color::kWhite);
  ClientUtils::setCascadeColorEnabledRecursively(root, true);
  EXPECT_EQ(colorAt({10, 10}), kRed);
}

TEST_F(ClientUtilsDisplayTest, ASnapshotKeepsWhatANodeShowedWhereverItStood) {
  const auto node = make<Node>();
  node->setContentSize({100, 50});
  node->setPosition({700, -30});
  node->setRotation(30);
  Polygon* topLeft = node->addChild(make<Polygon>(Rect{{0, 25}, {50, 25}}));
  topLeft->setColor(kRed);
  rig.show(make<ColorLayer>(kBlue));
  rig.drawFrame();

  RenderTexture* picture = rig.show(ClientUtils::snapshot(node.get()));
  topLeft->setColor(color::kWhite);
  picture->setPosition({150, 125});

  EXPECT_EQ(picture->contentSize(), Size(100, 50));
  EXPECT_EQ(picture->image().at(99, 49), kRed);
  EXPECT_EQ(picture->image().at(100, 49).a, 0);
  EXPECT_EQ(colorAt({101, 149}), kRed);
  EXPECT_EQ(colorAt({101, 124}), kBlue);
}

}  // namespace
}  // namespace tav
