#include "platform/desktop/GameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Seconds = std::chrono::duration<float>;

/// After a longer stall the game goes on from where it was, and does not leap ahead.
constexpr Seconds kLongestStep(0.25F);
/// A signal may land on any thread, so it cannot be relied on to end a wait for events.
constexpr int kSignalCheckMillis = 100;

std::atomic<bool> closing = false;

}  // namespace

void GameLoop::catchSignals() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { closing = true; });
}

int GameLoop::run() {
  while (!_director.hasEnded() && !closing) {
    if (!_inBackground && _director.isAnimating()) {
      runFrame();
      sleepUntilNextFrame();
    } else {
      SDL_WaitEventTimeout(nullptr, kSignalCheckMillis);
    }
    for (SDL_Event event; !_director.hasEnded() && SDL_PollEvent(&event);) handle(event);
  }

  if (!_director.hasEnded()) setInBackground(true);
  return _director.exitCode().value_or(EXIT_SUCCESS);
}

void GameLoop::runFrame() {
  const Clock::time_point now = Clock::now();
  _director.update(std::min<Seconds>(now - std::exchange(_lastFrame, now), kLongestStep).count());
  _director.draw(_graphics);
  SDL_GL_SwapWindow(_window.handle());
}

void GameLoop::sleepUntilNextFrame() {
  const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(_director.frameInterval()));
  _nextFrame = std::max(_nextFrame + interval, Clock::now());
  std::this_thread::sleep_until(_nextFrame);
}

void GameLoop::handle(const SDL_Event& event) {
  engine::Input& input = _director.input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(designPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) input.touchMoved(designPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(designPoint(event.button.x, event.button.y));
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) input.keyReleased(engine::KeyCode::kBack);
      break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_QUIT: closing = true; break;
    default: break;
  }
}

void GameLoop::handle(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) _director.view().frameSize = _window.pixelSize();
  // Window systems differ in which events they send for minimising and its end; the flags tell in every case.
  setInBackground(SDL_GetWindowFlags(_window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void GameLoop::setInBackground(bool inBackground) {
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  if (inBackground) {
    _director.input().touchCancelled();
    _application.applicationDidEnterBackground();
  } else {
    _application.applicationWillEnterForeground();
    _lastFrame = Clock::now();
  }
}

engine::Vec2 GameLoop::designPoint(int x, int y) const {
  return _director.view().designPoint(_window.toPixels({x, y}));
}

}  // namespace desktop
