#pragma once

#include <SDL_events.h>

#include <chrono>

#include "platform/desktop/GlWindow.h"
#include "platform/engine/app/Director.h"

namespace desktop {

/// Runs a launched application in a window as a phone would: the mouse is the finger, Escape is the back key, and a
/// minimised game is in the background.
class GameLoop {
 public:
  GameLoop(engine::Application& application, GlWindow& window, engine::Graphics& graphics)
      : _application(application), _window(window), _graphics(graphics) {}

  /// Returns the exit code. Unless the game ended itself, it goes to the background first, which saves it.
  int run();

  /// From now on SIGINT and SIGTERM act as closing the window does.
  static void catchSignals();

 private:
  using Clock = std::chrono::steady_clock;

  void runFrame();
  void sleepUntilNextFrame();
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setInBackground(bool inBackground);
  engine::Vec2 designPoint(int x, int y) const;

  engine::Application& _application;
  GlWindow& _window;
  engine::Graphics& _graphics;
  engine::Director& _director = *engine::Director::getInstance();
  bool _inBackground = false;
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = _lastFrame;
};

}  // namespace desktop
