/*
 * Starts SDL's video, asks for an OpenGL ES 2 context, then opens the window and creates the
 * context in it. The order matters: SDL reads the driver hint when video starts, and the context
 * attributes when the window and context are made. A failed step throws NoGraphics with SDL's own
 * error text. The size methods relate window units to the pixels that GL draws.
 */
#include "platform/desktop/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace desktop {
namespace {

constexpr char kTitle[] = "Slots";
// The least that is requested: a format with 0 stencil bits still asks for 8, while one with 16
// keeps its 16.
constexpr int kClipStencilBits = 8;

[[noreturn]] void fail(const std::string& reason) { throw NoGraphics(reason + " (" + SDL_GetError() + ")."); }

void startVideo(GlWindow::Kind kind) {
  if (kind == GlWindow::Kind::kOffscreen) {
    // Override priority beats the SDL_VIDEODRIVER environment variable, so this kind never opens
    // on a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. The environment may still ask for one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  }
  // Keeps SDL from installing its own SIGINT and SIGTERM handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that gives the window focus also arrives as a mouse event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

void requestContext(const engine::SurfaceFormat& format) {
  const std::pair<SDL_GLattr, int> attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, format.red},
      {SDL_GL_GREEN_SIZE, format.green},
      {SDL_GL_BLUE_SIZE, format.blue},
      {SDL_GL_ALPHA_SIZE, format.alpha},
      {SDL_GL_DEPTH_SIZE, format.depth},
      {SDL_GL_STENCIL_SIZE, std::max(format.stencil, kClipStencilBits)},
  };
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

/// Shrinks `size` evenly until it fits on the display with room for the window's frame.
engine::Size fitted(engine::Size size) {
  constexpr int kFrameHeight = 40;

  SDL_Rect room{};
  // Only the height is compared. With 760 usable units, 640 x 960 is scaled by (760 - 40) / 960 =
  // 0.75 to 480 x 720. If the query fails, the size stays as asked.
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || static_cast<float>(room.h) >= size.height) return size;
  return size * (static_cast<float>(room.h - kFrameHeight) / size.height);
}

}  // namespace

GlWindow::GlWindow(Kind kind, engine::Size size, const engine::SurfaceFormat& format) {
  startVideo(kind);
  requestContext(format);
  size = fitted(size);
  _window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                 static_cast<int>(size.height),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // Without a window no context is tried, so the one check below covers both failures.
  if (_window) _context.reset(SDL_GL_CreateContext(handle()));
  if (!_context) fail("The game needs OpenGL ES 2, which this display does not offer");
}

engine::Size GlWindow::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(handle(), &width, &height);
  return {width, height};
}

engine::Vec2 GlWindow::toPixels(engine::Vec2 position) const {
  int width = 0;
  SDL_GetWindowSize(handle(), &width, nullptr);
  // The ratio of widths serves both axes: 1280 pixels over 640 units turns (10, 20) into (20, 40).
  return position * (pixelSize().width / static_cast<float>(width));
}

}  // namespace desktop
