#pragma once

#include <string>

#include "tools/art/paint/Bitmap.h"
#include "tools/art/paint/Path.h"

namespace art {

/// The game's typefaces. Each falls back to the same face for Chinese.
enum class Font { Bubble, Script, Bold, Black, Serif };

/// The size, in points to the em, at which `textOutline` sets its text.
inline constexpr double kOutlineEm = 100;

/// The outline of a text, lines centred, with the first baseline at y = 0. Throws when no font has a character.
Path textOutline(const std::string& text, Font font);

/// One emoji at the resolution of its font, cropped to what is visible. Throws when there is no such emoji.
const Bitmap& emojiBitmap(const std::string& emoji);

}  // namespace art
