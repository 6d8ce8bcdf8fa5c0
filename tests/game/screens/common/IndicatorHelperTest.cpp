/*
 * Starts IndicatorHelper on a bare stage and checks that it shows one sign with one label, that a
 * further start leaves both in place, and that a new label replaces the old.
 */
#include "game/screens/common/IndicatorHelper.h"
#include "platform/engine/app/Director.h"
#include "tests/support/rig/Rig.h"

namespace {

using namespace engine;

class Indicator : public testing::Test {
 protected:
  Indicator() { rig.openStage(); }

  size_t signs() const { return rig.pictures("main/load").size(); }

  test::Rig rig;
};

TEST_F(Indicator, AStartWithoutAParentKeepsTheOneShowingAndOnlyCancelsItsTimeOut) {
  IndicatorHelper::start();
  IndicatorHelper::setLabel("Buying", color::kWhite);
  IndicatorHelper::setTimeout(1);
  IndicatorHelper::start();
  // Running for 2 goes past the time-out of 1, which would have removed the indicator had the
  // second start not cancelled it.
  rig.run(2);
  EXPECT_TRUE(IndicatorHelper::isShowing());
  EXPECT_EQ(signs(), 1U);
  EXPECT_TRUE(rig.showsText("Buying")) << "the indicator was replaced";
}

TEST_F(Indicator, ASecondLabelTakesThePlaceOfTheFirstBeneathTheSign) {
  IndicatorHelper::start();
  IndicatorHelper::setLabel("Buying", color::kWhite);
  IndicatorHelper::setLabel("Bought", color::kYellow);
  rig.step();
  EXPECT_EQ(rig.texts(), std::vector<std::string>{"Bought"});
  const Vec2 center = test::Screen::boundsOf(rig.label("Bought")).center();
  EXPECT_NEAR(center.x, winSize().width / 2, 0.01);
  EXPECT_NEAR(center.y, winSize().height / 2 - 35, 0.01);
}

}  // namespace
