#pragma once

namespace engine {

/// Bits a pixel that an application wants of its drawing surface.
struct SurfaceFormat {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 0;
  int stencil = 0;
};

/// The game as its host sees it. The host calls these on the main thread.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The one that exists, or null.
  static Application* getInstance();

  virtual SurfaceFormat surfaceFormat() const = 0;
  /// Returns whether the game can run.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
