/*
 * Draws the director's scene into a canvas behind a hidden window and reads it back as an image.
 * The window, device and canvas sit in one shared object, built on first use, so whichever drawing
 * function is called first starts the GL.
 */
#include "platform/desktop/Headless.h"

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/gl/GlGraphics.h"
#include "platform/desktop/text/FontRasterizer.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/backend/Backend.h"

namespace desktop {
namespace {

/// Frames go to a canvas, because an offscreen window cannot change its size.
struct Offscreen {
  Offscreen() { engine::backend().graphics = &graphics; }

  // Declared before `graphics`, so that its context is already current when the device is
  // constructed.
  GlWindow window{GlWindow::Kind::kOffscreen, {1, 1}, {}};
  GlGraphics graphics;
  std::optional<GlCanvas> screen;
};

Offscreen& offscreen() {
  static engine::Immortal<Offscreen> instance;
  return *instance;
}

}  // namespace

void installHeadlessBackend() {
  engine::backend().text = std::make_unique<FontRasterizer>();
  engine::backend().images = std::make_unique<SdlImageCodec>();
}

engine::Graphics& offscreenGraphics() { return offscreen().graphics; }

int renderFrame() {
  engine::Director& director = *engine::Director::getInstance();
  auto& [window, graphics, screen] = offscreen();
  const engine::Size size = director.view().frameSize;
  // The canvas is reused until the frame size changes; then a new one replaces it and the device
  // must be pointed at it again.
  if (!screen || screen->size() != size) {
    graphics.setScreen(&screen.emplace(static_cast<int>(size.width), static_cast<int>(size.height)));
  }
  director.draw(graphics);
  glFinish();
  return graphics.drawCalls();
}

engine::Image captureFrame() {
  renderFrame();
  // Drawing first also guarantees that `screen` holds a canvas.
  return offscreen().screen->read();
}

bool saveFrame(const std::string& path) { return SdlImageCodec().save(captureFrame(), path, /*toRgb=*/true); }

}  // namespace desktop
