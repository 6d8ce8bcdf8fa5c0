/*
 * Runs the resource classes on a small package built in memory plus a temporary folder, with a
 * captured log. The fixture sets the search paths and a content scale of 2, and the tests then
 * follow a name from file lookup through texture, sheet and animation to a sprite on the stage.
 * Particles and stored settings are checked the same way, by running the stage for a known time or
 * by reading the file back.
 */
#include <gmock/gmock.h>

#include "core/ui/AnimationMan.h"
#include "core/util/Random.h"
#include "platform/engine/action/Actions.h"
#include "platform/engine/app/UserSettings.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/resource/FileUtils.h"
#include "platform/engine/resource/SpriteFrameCache.h"
#include "platform/engine/resource/TextureCache.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/ndk/AppContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Package.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// Nothing is drawn here, so the header of a 60 x 20 picture is all that is read.
const std::string kPicture = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x3C\0\0\0\x14"s;

// The frames stand out of order on purpose. Sorted as plain text their names give a1, a10, a2,
// which is the order the playing test expects, and not the numeric a1, a2, a10.
constexpr char kSheet[] = R"(<plist><dict>
  <key>frames</key><dict>
    <key>a2</key><dict><key>frame</key><string>{{40,0},{20,20}}</string></dict>
    <key>a1</key><dict><key>frame</key><string>{{0,0},{10,20}}</string></dict>
    <key>a10</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>strip.png</string></dict>
</dict></plist>)";

// Emits 0.5 s x 60 = 30 particles that live 1 s each, so the last one is gone about 1.5 s after
// the start.
constexpr char kBurst[] = R"(<plist><dict>
  <key>textureFileName</key><string>strip.png</string>
  <key>duration</key><real>0.5</real><key>rate</key><real>60</real><key>life</key><real>1</real>
</dict></plist>)";

class Resources : public testing::Test, public test::Stage {
 protected:
  Resources() {
    ndk::appContext().assets = ndk::AssetManager::open(test::writePackage({
        {"assets/hd/fx/strip.png", kPicture},
        {"assets/hd/fx/strip.plist", kSheet},
        {"assets/hd/fx/burst.plist", kBurst},
        {"assets/hd/both.txt", "hd"},
        {"assets/both.txt", "root"},
        {"assets/root.txt", "root"},
    }));
    // Earlier paths win: the folder for updates comes before the packaged "hd", and the root of
    // the assets is tried last.
    files.setSearchPaths({folder / "updates", "hd"});
    // Two pixels make one unit, so the 60 x 20 picture yields a sprite of 30 x 10.
    director.setContentScale(2);
  }

  test::TempFolder folder;
  test::LogCapture log;
  FileUtils& files = *FileUtils::getInstance();
};

TEST_F(Resources, FilesAreFoundInTheSearchPathsThenAtTheRootAndNeverAboveThem) {
  EXPECT_EQ(files.getStringFromFile("root.txt"), "root");
  EXPECT_EQ(files.getStringFromFile("both.txt"), "hd");
  // The same name was looked up just before, so this also shows that an earlier answer does not
  // hide a file that arrives later.
  folder.write("updates/both.txt", "update");
  EXPECT_EQ(files.getStringFromFile("both.txt"), "update");

  // From the search path "updates" the name "../secret.txt" would lead exactly to this file. It
  // exists, so only a refusal of the path can make the lookup fail.
  folder.write("secret.txt", "secret");
  EXPECT_FALSE(files.isFileExist("../secret.txt"));
  for (const std::string& path : {""s, "/a"s, ".."s, "a/../b"s, "a/.."s, "a\\b"s, "a\0b"s}) {
    EXPECT_FALSE(isSafeRelativePath(path)) << path;
  }
  // Dots inside a name are fine; what is refused is a whole component "..".
  EXPECT_TRUE(isSafeRelativePath("a/..b/c..png"));
}

TEST_F(Resources, PurgingSparesWhatIsInUse) {
  auto sprite = make<Sprite>("fx/strip.png");
  EXPECT_EQ(sprite->contentSize(), Size(30, 10));
  director.purgeCachedData();
  EXPECT_EQ(TextureCache::getInstance()->find("fx/strip.png"), sprite->frame()->texture);

  // The sprite's frame held the texture through the first purge. With the sprite gone nothing here
  // uses it, and the second purge lets it go.
  sprite = nullptr;
  director.purgeCachedData();
  EXPECT_FALSE(TextureCache::getInstance()->find("fx/strip.png"));
}

TEST_F(Resources, WhatIsMissingIsLoggedAndGetsAPlaceholder) {
  EXPECT_FALSE(make<Sprite>("gone.png")->contentSize().empty());
  EXPECT_EQ(SpriteFrameCache::getInstance()->loadSheet("gone.plist").size(), 1U);
  // The log must hold exactly these two lines, so it is compared before createAnimation asks for
  // the missing sheet again.
  EXPECT_THAT(log.lines(), ElementsAre("error:missing picture gone.png", "error:missing sheet gone.plist"));
  EXPECT_FALSE(tav::AnimationMan::createAnimation("gone.plist"));
}

TEST_F(Resources, ASheetPlaysInTheOrderOfItsFrameNames) {
  const Ref<Animation> animation = tav::AnimationMan::createAnimation("fx/strip.plist");
  EXPECT_EQ(tav::AnimationMan::createAnimation("fx/strip.plist"), animation);
  // Seeding twice with 3 makes the next draw predictable. If shuffling the frames took a number
  // from this generator, the draw after it would differ from `untouched`.
  tav::Random::seed(3);
  const uint32_t untouched = tav::Random::i32RandomUniform();
  tav::Random::seed(3);
  EXPECT_THAT(tav::AnimationMan::createRandomAnimation("fx/strip.plist")->frames,
              testing::UnorderedElementsAreArray(animation->frames));
  EXPECT_EQ(tav::Random::i32RandomUniform(), untouched);

  // Three frames in 3 s are 1 s each. The samples fall at 0.5, 1.5, 2.5 and 3.5 s, and the last
  // one finds the final frame still showing after the end.
  animation->setDuration(3);
  Sprite* sprite = scene->addChild(make<Sprite>());
  sprite->runAction(act::animate(*animation));
  std::vector<std::string> shown;
  for (const float seconds : {0.5F, 1.0F, 1.0F, 1.0F}) {
    run(seconds);
    shown.push_back(sprite->frame()->name);
  }
  EXPECT_THAT(shown, ElementsAre("a1", "a10", "a2", "a2"));
  // The frame's rectangle stays in pixels of the picture and is not divided by the content scale.
  EXPECT_EQ(sprite->frame()->pixels, (Rect{{40, 0}, {20, 20}}));
}

TEST_F(Resources, AParticleBurstRemovesItselfAfterItsLastParticle) {
  const auto burst = make<ParticleSystem>("fx/burst.plist", 1);
  burst->setRemovesItself(true);
  scene->addChild(burst);
  // At 0.9 s emission has ended and no particle has reached its full second, so all 30 are alive.
  // At 1.6 s the last has died, and the burst must have left its parent.
  run(0.9F);
  EXPECT_NEAR(burst->particleCount(), 30, 1);
  run(0.7F);
  EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(Resources, SettingsAreReadFromTheirFileAndWrittenAtOnce) {
  backend().settingsFile = folder.write("settings", R"("music_on" "0")");
  UserSettings& settings = *UserSettings::getInstance();
  // The defaults are both true, so false can only come from the file, while "sound_on", which the
  // file lacks, falls back to its default.
  EXPECT_FALSE(settings.getBool("music_on", true));
  EXPECT_TRUE(settings.getBool("sound_on", true));

  settings.setString("name", "two \"words\"");
  // Read back with no save in between. The quotes inside the value are escaped, and the default
  // asked for above has not been written.
  EXPECT_EQ(folder.read("settings"), "\"music_on\" \"0\"\n\"name\" \"two \\\"words\\\"\"\n");
}

}  // namespace
}  // namespace engine
