#pragma once

#include <SDL_video.h>

#include <stdexcept>

#include "platform/desktop/Owned.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/base/Geometry.h"

namespace desktop {

/// Says, in words for the player, why nothing can be drawn.
class NoGraphics : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// A window with an OpenGL ES 2 context, which is current on the thread that opened it.
class GlWindow {
 public:
  enum class Kind { kOnDisplay, kOffscreen };

  /// Throws NoGraphics.
  GlWindow(Kind kind, engine::Size size, const engine::SurfaceFormat& format);

  SDL_Window* handle() const { return _window.get(); }
  engine::Size pixelSize() const;
  /// Converts from the units of mouse events, which a dense display makes larger than pixels.
  engine::Vec2 toPixels(engine::Vec2 position) const;

 private:
  Owned<SDL_Window, SDL_DestroyWindow> _window;
  Owned<void, SDL_GL_DeleteContext> _context;
};

}  // namespace desktop
