#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/base/Geometry.h"

namespace engine {

/// The size in pixels that a PNG or JPEG file declares; nothing when the bytes are neither.
std::optional<Size> declaredImageSize(std::string_view bytes);

}  // namespace engine
