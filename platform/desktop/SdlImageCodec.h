#pragma once

#include "platform/engine/backend/Image.h"

namespace desktop {

/// PNG and JPEG files through SDL_image.
class SdlImageCodec : public engine::ImageCodec {
 public:
  std::optional<engine::Image> decode(std::string_view bytes) override;
  bool save(const engine::Image& image, const std::string& path, bool toRgb) override;
};

}  // namespace desktop
