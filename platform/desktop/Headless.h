#pragma once

#include <string>

#include "platform/engine/backend/Graphics.h"

/// The game without a display, for tests and benchmarks.
namespace desktop {

/// Gives the engine its fonts and picture files. It opens nothing, so it costs next to nothing.
void installHeadlessBackend();

/// The device that draws offscreen. The first call starts the GL, makes the device the engine's own, and throws
/// where there is no GL; the functions below do the same.
engine::Graphics& offscreenGraphics();

/// Draws the running scene at the view's frame size and waits until the GL has finished. Returns the draw calls.
int renderFrame();
/// What a window would show now.
engine::Image captureFrame();
/// Writes that as a PNG.
bool saveFrame(const std::string& path);

}  // namespace desktop
