#pragma once

#include <memory>
#include <string>

#include "platform/engine/backend/AudioDevice.h"
#include "platform/engine/backend/Image.h"
#include "platform/engine/backend/TextRasterizer.h"

namespace engine {

/// What the engine needs of its host, which fills it in before the application launches.
/// Drawing is not here: the game runs without it, and a host that wants a picture passes its Graphics to the director.
struct Backend {
  std::unique_ptr<TextRasterizer> text;
  std::unique_ptr<ImageCodec> images;
  /// Null plays in silence.
  std::unique_ptr<AudioDevice> audio;
  /// Where UserSettings are kept; empty keeps them for this run only.
  std::string settingsFile;
};

Backend& backend();

}  // namespace engine
