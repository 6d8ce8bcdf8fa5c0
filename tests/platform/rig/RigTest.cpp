/*
 * Tests the test rig itself: its clock, its view of the screen, its record of sounds and its way
 * of playing an earlier run. Some checks pass only when the rig reports a failure, so the code
 * that provokes it is wrapped in an expectation of exactly one failure. Any other expectation
 * failing in there would break the test as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/util/ClientUtils.h"
#include "core/util/Random.h"
#include "core/util/Time.h"
#include "platform/engine/app/UserSettings.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/ClippingNode.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/Package.h"
#include "tests/support/rig/Rig.h"

namespace {

using namespace engine;
using testing::ElementsAre;

TEST(Rig, FramesTimersAndClocksKeepStep) {
  test::Rig rig;
  bool fired = false;
  rig.openStage()->scheduleOnce("alarm", 2, [&] { fired = true; });
  const int64_t wall = tav::Time::getTimeInMilliSeconds();
  const int64_t up = tav::ClientUtils::sysUpTimeInMillis();

  // The alarm is due at 2 s, so waiting for 1 s gives up by throwing. That second has still
  // passed, which leaves about one for the next wait.
  EXPECT_THROW(rig.runUntil([&] { return fired; }, 1), std::runtime_error);
  const double rest = rig.runUntil([&] { return fired; });
  EXPECT_NEAR(rest, 1, 0.02);
  // 1 s in vain, `rest` until the alarm and 99 - `rest` here make 100 s, which both clocks must
  // show to the millisecond.
  rig.run(99 - rest);
  EXPECT_EQ(tav::Time::getTimeInMilliSeconds() - wall, 100'000);
  EXPECT_EQ(tav::ClientUtils::sysUpTimeInMillis() - up, 100'000);
}

TEST(Rig, SeesOnlyWhatIsInView) {
  test::Rig rig;
  Scene* scene = rig.openStage();
  const auto add = [](Node* parent, const char* text, Vec2 position) {
    Label* label = parent->addChild(make<Label>(text, "Helvetica", 12));
    label->setPosition(position);
    return label;
  };
  // Its middle lies on the border, so part of the text is in view, and that is enough.
  add(scene, "on the edge", {0, 50});
  add(scene, "outside", {400, 50});
  add(scene, "hidden", {50, 50})->setVisible(false);
  add(scene, "faded", {50, 50})->setOpacity(0);
  Node* window = rig.show(make<ClippingNode>(Rect{{}, {100, 100}}));
  // Lies at x = 200, outside the window's 100 x 100. Clipping counts like being hidden: the text
  // is not listed and cannot be tapped.
  add(window, "clipped", {200, 50});
  add(window, "framed", {50, 50});

  EXPECT_THAT(rig.texts(), ElementsAre("on the edge", "framed"));
  EXPECT_THAT(rig.texts(window), ElementsAre("framed"));
  EXPECT_THROW(rig.tapText("clipped"), std::runtime_error);
}

void playPresentAndAbsentSounds() {
  test::Rig rig({.package = test::writePackage({{"assets/audio/reel.mp3", "bytes"}})});
  rig.openStage();
  const EffectId loop = Audio::getInstance()->playEffect("audio/reel.mp3", true);
  // The package lacks this file, which must cause the one failure that the test expects.
  Audio::getInstance()->playEffect("audio/absent.mp3");
  EXPECT_THAT(rig.sounds().loops(), ElementsAre("audio/reel.mp3"));
  Audio::getInstance()->stopEffect(loop);
  EXPECT_TRUE(rig.sounds().loops().empty());
  // Counts sounds that were started, so the stopped loop still counts, while loops() lists only
  // what is playing.
  EXPECT_EQ(rig.sounds().count("reel"), 1);
}

TEST(Rig, AMissingFileFailsTheTest) { EXPECT_NONFATAL_FAILURE(playPresentAndAbsentSounds(), "audio/absent.mp3"); }

TEST(Rig, ARestartFindsTheSameFilesAndRepeatsItsDraws) {
  // The earlier run can hand over only its text and the files it leaves. The setting must
  // therefore come from a file, and the equal draws from the equal seed.
  const std::string firstDraw = test::earlierRun([] {
    const test::Rig rig({.seed = 7});
    UserSettings::getInstance()->setBool("played", true);
    return std::to_string(tav::Random::i32RandomUniform());
  });
  const test::Rig rig({.seed = 7});
  EXPECT_TRUE(UserSettings::getInstance()->getBool("played", false));
  EXPECT_EQ(std::to_string(tav::Random::i32RandomUniform()), firstDraw);
}

TEST(Rig, AFailureOfAnEarlierRunFailsTheTest) {
  // _Exit ends the run at once with code 3 and without a result, which has to surface here as a
  // failure and not as an empty text.
  EXPECT_NONFATAL_FAILURE(test::earlierRun([] { std::_Exit(3); }), "earlier run failed");
}

}  // namespace
