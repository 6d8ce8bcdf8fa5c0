/*
 * Makes the application object at load time and turns the host's life-cycle calls into calls on
 * the director, the audio and LogicMan. Launching installs the screens and bonus games before the
 * flow starts, since the flow may need them.
 */
#include "game/app/AppDelegate.h"

#include "game/bonus/BonusRegistry.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "game/flow/LogicMan.h"
#include "game/screens/GameScreens.h"
#include "game/screens/common/Ui.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/audio/Audio.h"

namespace {

class AllScreens final : public GameScreens {
  Scene createDoubleWinScene() override { return DoubleWinScene::scene(); }
};

/// The library's entry: loading it makes the one application that the host then finds.
const engine::Immortal<AppDelegate> application;

}  // namespace

AppDelegate::~AppDelegate() { engine::Audio::getInstance()->shutDown(); }

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::applicationDidFinishLaunching() {
  // A launch that finds screens already installed skips the whole block, so the bonus games are
  // not registered again.
  if (!Screens::getInstance()) {
    Screens::install(std::make_unique<AllScreens>());
    host::setLook(ui::systemDialogLook());
    initBonusConfigs();
  }
  engine::Director::getInstance()->setFrameInterval(1.0F / 60);
  LogicMan::getInstance()->debugStartGame();
  // If the director has ended by now, the launch reports failure and the flow is never told that
  // it is active.
  if (engine::Director::getInstance()->hasEnded()) return false;
  LogicMan::getInstance()->applicationDidBecomeActive();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  engine::Audio::getInstance()->pauseMusic();
  LogicMan::getInstance()->applicationEnterBackground();
}

// A return gives the flow two calls, foreground and then active, while a launch gives only the
// second.
void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  engine::Audio::getInstance()->resumeMusic();
  LogicMan::getInstance()->applicationEnterForeground();
  LogicMan::getInstance()->applicationDidBecomeActive();
}
