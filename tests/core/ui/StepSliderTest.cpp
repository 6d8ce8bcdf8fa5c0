#include "core/ui/StepSlider.h"
#include "platform/engine/resource/TextureCache.h"
#include "tests/support/Canvas.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Five steps on a track of 200 points with a thumb of 20, so from 10 to 190 in steps of 45.
class Slider : public testing::TestWithParam<StepSliderOrientation> {
 protected:
  Slider() {
    rig.openStage();
    const Vec2 track = onAxis(400, 80);
    TextureCache::getInstance()->add("track", make<Texture>(Size(track.x, track.y)));
    TextureCache::getInstance()->add("thumb", make<Texture>(Size(40, 40)));
    slider = rig.show(StepSlider::create(GetParam(), 5, "track", "thumb", "thumb"));
    slider->setPosition({50, 70});
    slider->addEventListener(kEventTypeStepSliderChanged, this,
                             [this](WEvent*) { steps.push_back(slider->currentStep()); });
  }

  static Vec2 onAxis(int along, int across = 20) {
    return GetParam() == StepSliderOrientation::kHorizontal ? Vec2(along, across) : Vec2(across, along);
  }

  void drag(int from, std::initializer_list<int> stops) {
    rig.press(slider->toWorld(onAxis(from)));
    for (const int stop : stops) rig.moveTo(slider->toWorld(onAxis(stop, 25)));
  }

  Vec2 thumb() const { return rig.find<StepSliderThumbBtn>()->position(); }

  test::Rig rig;
  StepSlider* slider = nullptr;
  std::vector<int> steps;
};

TEST_P(Slider, StepsAfterTwoThirdsOfTheWayAndSnapsOnRelease) {
  drag(100, {150});
  EXPECT_EQ(thumb(), onAxis(10));

  drag(15, {44});
  EXPECT_EQ(thumb(), onAxis(39));
  rig.release();
  EXPECT_EQ(thumb(), onAxis(10));
  EXPECT_THAT(steps, ElementsAre());

  drag(10, {41, 26});
  rig.release();
  EXPECT_EQ(thumb(), onAxis(55));
  drag(55, {24});
  EXPECT_THAT(steps, ElementsAre(1, 0));
}

TEST_P(Slider, StaysWithinItsInsetTrackAndTakesOneStepAMove) {
  slider->setThumbPosOffset(5, 15);
  drag(10, {250, 251});
  EXPECT_THAT(steps, ElementsAre(1, 2));
  EXPECT_EQ(thumb(), onAxis(175));

  for (int more = 252; more < 256; ++more) rig.moveTo(slider->toWorld(onAxis(more)));
  rig.release();
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(thumb(), onAxis(175));
}

INSTANTIATE_TEST_SUITE_P(Both, Slider,
                         testing::Values(StepSliderOrientation::kHorizontal, StepSliderOrientation::kVertical));

}  // namespace
}  // namespace tav
