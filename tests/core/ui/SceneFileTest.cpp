#include "core/ui/PagedScrollView.h"
#include "core/ui/ScrollControls.h"
#include "core/ui/SimpleDocRootLoader.h"
#include "platform/engine/resource/TextureCache.h"
#include "tests/support/TempFolder.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

using namespace engine;

class SceneFile : public testing::Test, public SceneOwner {
 protected:
  SceneFile() { rig.openStage(); }

  std::function<void()> callbackNamed(const std::string& name) override {
    if (name != "count") return nullptr;
    return [this] { ++taps; };
  }

  test::Rig rig;
  test::TempFolder folder;
  int taps = 0;
};

TEST_F(SceneFile, BuildsTheToolkitsWidgetsAndWiresThemToTheOwner) {
  TextureCache::getInstance()->add("panel", make<Texture>(Size(400, 200)));
  const std::string file = folder.write("a.scene", R"(
      <Layer position="10% 0">
        <PagedScrollView size="50% 100" tag="7" visible="1"/>
        <Sprite image="panel" position="160 50%" anchor="0.5 0" color="255 0 0" opacity="200">
          <ScrollControlButton title="OK" background="panel" size="80 40" position="25% 30" onTap="count"/>
        </Sprite>
      </Layer>)");

  Director::getInstance()->replaceScene(SimpleDocRootLoader::loadScene(file, this));
  rig.step();
  ASSERT_TRUE(rig.find<PagedScrollView>() && rig.find<ScrollControlButton>());
  EXPECT_EQ(rig.find<PagedScrollView>()->contentSize(), Size(160, 100));
  EXPECT_EQ(rig.find<PagedScrollView>()->tag(), 7);
  EXPECT_EQ(rig.find<Sprite>()->color(), (Color{255, 0, 0}));
  EXPECT_EQ(rig.boundsOf(rig.find<ScrollControlButton>()), (Rect{{102, 250}, {80, 40}}));
  rig.tapText("OK");
  EXPECT_EQ(taps, 1);

  EXPECT_EQ(SimpleDocRootLoader::loadNode(file, {1000, 10}, nullptr)->position(), Vec2(100, 0));
}

TEST_F(SceneFile, AFaultAnywhereLoadsNothingAndIsLogged) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "missing scene"},
      {"<Node><Layer></Node>", "no XML"},
      {"<Node><Dragon/></Node>", "no class Dragon"},
      {"<Node position='3'/>", "position cannot be 3"},
      {"<Node tag='3.5'/>", "tag cannot be 3.5"},
      {"<ControlButton onTap='fly'/>", "no callback fly"},
  };
  for (const auto& [xml, complaint] : cases) {
    rig.log().take();
    EXPECT_FALSE(SimpleDocRootLoader::loadScene(folder.write("bad.scene", xml), this)) << xml;
    EXPECT_THAT(rig.log().take(), testing::ElementsAre(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace tav
