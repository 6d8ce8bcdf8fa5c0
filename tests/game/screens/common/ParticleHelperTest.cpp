/*
 * Starts particle effects on a bare stage from a package written for the test, then judges the
 * helper by what is left among the scene's children. Time passes through `run`, so an effect
 * vanishes only once its particles have had time to die.
 */
#include <gtest/gtest.h>

#include "game/screens/common/ParticleHelper.h"
#include "platform/ndk/AppContext.h"
#include "tests/support/Package.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace std::string_literals;

/// Nothing is drawn here, so a picture's header is all that is read.
const std::string kSpeck = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x04"s;

/// It is over after 2.5 s.
constexpr char kEffect[] = R"(<plist><dict>
  <key>textureFileName</key><string>speck.png</string>
  <key>duration</key><real>0.5</real><key>rate</key><real>60</real><key>life</key><real>2</real>
</dict></plist>)";

class Particles : public testing::Test, public test::Stage {
 protected:
  // Both effects share one description, so they differ only in name, and tests tell them apart by
  // depth or position.
  Particles() {
    ndk::appContext().assets = ndk::AssetManager::open(test::writePackage(
        {{"assets/speck.png", kSpeck}, {"assets/snow.plist", kEffect}, {"assets/stars.plist", kEffect}}));
  }

  // Counts effects because nothing else is put into the scene.
  size_t effects() const { return scene->children().size(); }

  ParticleHelper helper;
};

TEST_F(Particles, OneEffectRecursUntilItIsReplacedOrStopped) {
  helper.startMultiple("snow.plist", 1, nullptr, false);
  helper.startMultiple("snow.plist", 1, nullptr, true);
  // Passing false while snow recurs must not take over: the children seen below are still at depth
  // 1.
  helper.startMultiple("stars.plist", 2, nullptr, false);
  run(1.1F);
  ASSERT_EQ(effects(), 3U);
  for (const Ref<Node>& effect : scene->children()) {
    EXPECT_EQ(effect->zOrder(), 1);
    EXPECT_TRUE((Rect{{50, 100}, {220, 280}}).contains(effect->position()));
  }

  helper.startMultiple("stars.plist", 2, nullptr, true);
  // Stars have taken over by now, so stopping snow by name must leave them recurring.
  helper.stop("snow.plist");
  run(3);
  ASSERT_GT(effects(), 0U);
  for (const Ref<Node>& effect : scene->children()) EXPECT_EQ(effect->zOrder(), 2);

  helper.stop("stars.plist");
  run(3);
  EXPECT_EQ(effects(), 0U);
}

TEST_F(Particles, AKeptEffectExistsOnceAndOutlivesItsParticles) {
  const auto startKept = [this] { helper.startSingle("stars.plist", {10, 20}, 0, nullptr, true, true); };
  helper.startMultiple("snow.plist", 0, nullptr, false);
  startKept();
  startKept();
  helper.startSingle("snow.plist", {30, 40}, 0, nullptr, false, false);
  // Three seconds outlast the 2.5 s of the snow, so the one child left is the kept effect, though
  // it was started twice.
  run(3);
  ASSERT_EQ(effects(), 1U);
  EXPECT_EQ(scene->children().front()->position(), Vec2(10, 20));

  // A kept effect goes at once, with no `run` in between, and may then be started anew.
  helper.stop("stars.plist");
  EXPECT_EQ(effects(), 0U);
  startKept();
  EXPECT_EQ(effects(), 1U);
}

}  // namespace
