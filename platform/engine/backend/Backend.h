#pragma once

#include <memory>
#include <string>

#include "platform/engine/backend/AudioDevice.h"
#include "platform/engine/backend/Image.h"
#include "platform/engine/backend/TextRasterizer.h"

namespace engine {

class Graphics;

/// What the engine needs of its host, which fills it in before the application launches.
struct Backend {
  std::unique_ptr<TextRasterizer> text;
  std::unique_ptr<ImageCodec> images;
  /// The device that the host passes to the director. The game runs without one, but takes no snapshots then.
  Graphics* graphics = nullptr;
  /// Null plays in silence.
  std::unique_ptr<AudioDevice> audio;
  /// Where UserSettings are kept; empty keeps them for this run only.
  std::string settingsFile;
};

Backend& backend();

}  // namespace engine
