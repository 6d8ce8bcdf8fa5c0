#pragma once

#include <string>
#include <vector>

#include "platform/engine/backend/Image.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kCenter, kBottom };

/// A text and how it is set. Lengths are in design points.
struct TextBlock {
  std::string text;
  /// "Helvetica", "Helvetica-Bold" or "Arial"; any other name gets the plain face.
  std::string fontName;
  float fontSize = 12;
  /// Lines wrap at the width. A side that is 0 follows the text.
  Size box;
  HAlign horizontal = HAlign::kLeft;
  VAlign vertical = VAlign::kTop;

  bool operator==(const TextBlock&) const = default;
};

/// One line of a text as it is set.
struct SetLine {
  std::u32string characters;
  /// Whether a line feed or the end of the text follows it, rather than a wrap.
  bool endsParagraph = false;
};

/// Sets text in the system's fonts.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;

  /// The extent of the wrapped lines themselves, whatever the box's height and the window's size.
  virtual Size measure(const TextBlock& block) = 0;
  /// The lines in white, aligned within an image that covers `area`.
  virtual Image render(const TextBlock& block, Size area, float pixelsPerPoint) = 0;
  /// Where the lines break.
  virtual std::vector<SetLine> lines(const TextBlock& block) = 0;
};

}  // namespace engine
