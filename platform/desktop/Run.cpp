/*
 * Brings the game up in a window, hands control to the GameLoop and turns startup failures into a
 * printed line and a failing exit code. Fonts and image files are installed first, then the
 * display, then the audio, and only then is the application launched, so it finds its devices and
 * frame size in place.
 */
#include "platform/desktop/Run.h"

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/GameLoop.h"
#include "platform/desktop/Headless.h"
#include "platform/desktop/Icon.h"
#include "platform/desktop/Surface.h"
#include "platform/desktop/audio/MixerAudio.h"
#include "platform/desktop/gl/GlGraphics.h"
#include "platform/engine/backend/Backend.h"

namespace desktop {
namespace {

constexpr engine::Size kWindowSize(640, 960);
constexpr engine::Size kSmallestWindow(160, 240);

/// The window and what draws into it.
struct Display {
  explicit Display(const engine::SurfaceFormat& format) : window(GlWindow::Kind::kOnDisplay, kWindowSize, format) {
    SDL_SetWindowMinimumSize(window.handle(), kSmallestWindow.width, kSmallestWindow.height);
    // Needs the text backend to be installed already. SDL copies the icon, so the temporary
    // surface may go at once.
    SDL_SetWindowIcon(window.handle(), toSurface(paintIcon(*engine::backend().text)).get());
    SDL_GL_SetSwapInterval(1);
  }

  GlWindow window;
  GlGraphics graphics;
};

int fail(const char* reason) {
  std::fprintf(stderr, "%s\n", reason);
  return EXIT_FAILURE;
}

int play(engine::Application& application, const std::function<bool()>& awaitJava) {
  installHeadlessBackend();
  // Textures live in caches that are never torn down, and need their device for as long.
  static const engine::Immortal<Display> display(application.surfaceFormat());
  engine::Backend& backend = engine::backend();
  backend.graphics = &display->graphics;

  if (!awaitJava()) return fail("The game's Java part did not start.");
  backend.audio = std::make_unique<MixerAudio>();

  engine::Director& director = *engine::Director::getInstance();
  director.view().frameSize = display->window.pixelSize();
  const bool launched = application.applicationDidFinishLaunching();
  // A game that ended itself during launch is no failure: the loop then makes no turn and returns
  // the director's exit code.
  if (!launched && !director.hasEnded()) return fail("The game could not start.");
  return GameLoop(application, display->window, display->graphics).run();
}

}  // namespace

int run(const std::function<bool()>& awaitJava) {
  // A signal during startup is remembered in a flag. The loop then draws no frame, but still sends
  // the application to the background.
  GameLoop::catchSignals();
  engine::Application* application = engine::Application::getInstance();
  if (!application) return fail("The library holds no application.");
  try {
    return play(*application, awaitJava);
  } catch (const NoGraphics& problem) {
    return fail(problem.what());
  }
}

void exitProcess(int exitCode) {
  // `_Exit` does not flush stdio buffers, so pending output would be lost without this.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace desktop
