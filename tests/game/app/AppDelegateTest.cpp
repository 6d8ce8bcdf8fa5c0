/*
 * Launches the game under a rig and checks its start-up and its pauses: which channel files end
 * it, how stored audio switches set the volumes, and when frames run. RecordingScreens is
 * installed before the launch, and a run that must come first, or stand apart, goes through
 * earlierRun().
 */
#include <gmock/gmock.h>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "game/flow/AudioSwitch.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/audio/Audio.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/Package.h"
#include "tests/support/rig/RecordingScreens.h"
#include "tests/support/rig/Rig.h"

namespace test {
namespace {

std::string enciphered(std::string text) {
  tav::CommonUtils::encodeData(text, settings::kChannelKey, settings::kChannelOffset, settings::kChannelMask, true);
  return text;
}

TEST(AppDelegate, AnUnusableChannelFileEndsTheGameWithOneBeforeAnyScene) {
  const std::string usable = R"({"releasePlatform": 1000})";
  const std::string name = "assets/channel.cfg";
  const std::string whole = enciphered(usable);
  // In order: no channel file, an empty one, one left in the clear, and one cut in half. The last
  // four are enciphered properly, so that their content is what fails: broken JSON, an array, a
  // text where a number belongs, and a number that is not accepted.
  const std::vector<PackageEntry> packages = {
      {"assets/other.cfg", whole},
      {name, ""},
      {name, usable},
      {name, whole.substr(0, whole.size() / 2)},
      {name, enciphered("{")},
      {name, enciphered("[1]")},
      {name, enciphered(R"({"releasePlatform": "Google Play"})")},
      {name, enciphered(R"({"releasePlatform": 7})")},
  };
  for (const PackageEntry& entry : packages) {
    // A failure reports the entry's index; 3, for example, is the half file.
    SCOPED_TRACE(&entry - packages.data());
    earlierRun([&] {
      const Rig rig({.package = writePackage({entry})});
      RecordingScreens::install();
      EXPECT_FALSE(engine::Application::getInstance()->applicationDidFinishLaunching());
      EXPECT_EQ(engine::Director::getInstance()->exitCode(), 1);
      EXPECT_FALSE(Screens::currentScene());
    });
  }
}

TEST(AppDelegate, TheAudioSwitchesOfTheLastRunSetTheVolumes) {
  earlierRun([] {
    const Rig rig;
    // Switched off in a run that has ended, so the silence after the next launch can come only
    // from what was stored.
    AudioSwitch::music().set(false);
  });
  Rig rig;
  RecordingScreens::install();
  rig.launchGame();
  EXPECT_EQ(engine::Audio::getInstance()->musicVolume(), 0);
  // The untouched switch leaves the effects at full volume, so the two do not affect each other.
  EXPECT_EQ(engine::Audio::getInstance()->effectsVolume(), 1);
}

TEST(AppDelegate, TheBackgroundStopsTheFramesUntilTheForeground) {
  Rig rig;
  RecordingScreens::install();
  rig.launchGame();
  rig.enterBackground();
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  rig.enterForeground();
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

}  // namespace
}  // namespace test
