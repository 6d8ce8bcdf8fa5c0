#pragma once

#include "platform/engine/backend/TextRasterizer.h"

namespace desktop {

/// The window's icon: a red seven on a gold coin.
engine::Image paintIcon(engine::TextRasterizer& text);

}  // namespace desktop
