#pragma once

#include <SDL_surface.h>

#include "platform/desktop/Owned.h"
#include "platform/engine/backend/Image.h"

namespace desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Premultiplies; nothing when the surface cannot be converted.
std::optional<engine::Image> toImage(SDL_Surface& surface);
/// With straight alpha. Null when the image is too large.
Surface toSurface(const engine::Image& image);
/// The image as it looks over black.
Surface toOpaqueSurface(const engine::Image& image);

}  // namespace desktop
