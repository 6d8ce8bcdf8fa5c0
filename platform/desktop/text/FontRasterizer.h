#pragma once

#include "platform/desktop/text/LineBreaks.h"
#include "platform/desktop/text/Typeface.h"
#include "platform/engine/backend/TextRasterizer.h"

namespace desktop {

/// Sets text in a plain or a bold sans-serif face, and each character that those lack in a CJK face.
class FontRasterizer : public engine::TextRasterizer {
 public:
  FontRasterizer();

  engine::Size measure(const engine::TextBlock& block) override;
  engine::Image render(const engine::TextBlock& block, engine::Size area, float pixelsPerPoint) override;
  std::vector<engine::SetLine> lines(const engine::TextBlock& block) override;

 private:
  struct Letter {
    /// Null for a control character.
    Typeface* face = nullptr;
    Typeface::Glyph glyph = Typeface::kMissingGlyph;
  };

  /// One letter and one advance, in points, to a character.
  struct Layout {
    std::vector<Letter> letters;
    std::vector<float> advances;
    std::vector<Line> lines;
  };

  Layout layOut(const engine::TextBlock& block);
  Letter letterFor(char32_t character, Typeface& preferred);

  Typeface _plain;
  Typeface _bold;
  Typeface _cjk;
};

}  // namespace desktop
