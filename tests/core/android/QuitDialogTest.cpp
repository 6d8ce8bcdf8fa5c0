/*
 * Tests the quit dialog on a staged game, driving it by back key and taps. The fixture is itself
 * the application, so it can count the saves made when the game goes to the background. Each case
 * then compares the visible texts, the saves and the director's state.
 */
#include <gmock/gmock.h>

#include "core/android/AndroidUtils.h"
#include "core/thread/Thread.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/Menu.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

engine::Director& director() { return *engine::Director::getInstance(); }

class QuitDialogTest : public testing::Test, public engine::Application {
 protected:
  QuitDialogTest() {
    rig.openStage();
    AndroidUtils::initQuitDialogText("退出", "Leave the game?", "Yes", "No", true);
    director().input().addKeyListener(0, [](engine::KeyCode) { AndroidUtils::showQuitDialog(); });
  }

  engine::SurfaceFormat surfaceFormat() const override { return {}; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationWillEnterForeground() override {}
  // Leaving must reach this point on the main thread while the director still runs, so the save
  // comes before the end.
  void applicationDidEnterBackground() override {
    EXPECT_TRUE(Thread::isInMainThread());
    EXPECT_FALSE(director().hasEnded());
    director().stopAnimation();
    ++saves;
  }

  test::Rig rig;
  int saves = 0;
};

TEST_F(QuitDialogTest, ConfirmingSavesOnTheMainThreadAndThenEnds) {
  rig.pressBack();
  EXPECT_THAT(rig.texts(), ElementsAre("No", "Yes", "Leave the game?", "退出"));
  rig.screenshot("quit-dialog");

  rig.tapText("Yes");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(director().exitCode(), 0);
}

// The dialog is requested twice, yet one No must clear the screen, so requests do not stack. Later
// a second back press closes the open dialog just as No does.
TEST_F(QuitDialogTest, CancelAndTheBackKeyGoOnPlaying) {
  AndroidUtils::showQuitDialog();
  rig.pressBack();
  rig.tapText("No");
  EXPECT_THAT(rig.texts(), IsEmpty());

  rig.pressBack();
  EXPECT_TRUE(rig.showsText("Yes"));
  rig.pressBack();
  rig.step();
  EXPECT_THAT(rig.texts(), IsEmpty());
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(director().hasEnded());
}

TEST_F(QuitDialogTest, OutlivesASceneChangeAndKeepsTouchesFromTheGame) {
  rig.pressBack();
  int taps = 0;
  // At twice the window size, the item lies under any tap, so a touch that slips past the dialog
  // is counted.
  const auto everywhere = engine::make<engine::MenuItem>([&] { ++taps; }, engine::winSize() * 2);
  director().replaceScene(engine::make<engine::Scene>(engine::make<engine::Menu>(everywhere)));
  rig.step();

  rig.tap({5, 5});
  rig.tapText("No");
  EXPECT_EQ(taps, 0);
  // The same tap now counts, which shows that it was the dialog that held back the earlier one.
  rig.tap({5, 5});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace tav
