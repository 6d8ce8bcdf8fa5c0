#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "platform/desktop/Owned.h"
#include "platform/engine/backend/Image.h"
#include "platform/engine/base/Geometry.h"

namespace desktop {

/// One font file, opened when it is first asked for. Lengths are in ems and unhinted, so that a text takes the same
/// room at every window size. A file that cannot be opened is logged and has no glyphs.
class Typeface {
 public:
  using Glyph = FT_UInt;
  static constexpr Glyph kMissingGlyph = 0;

  explicit Typeface(std::string path) : _path(std::move(path)) {}

  Glyph glyphOf(char32_t character);
  float advance(Glyph glyph);
  float kerning(Glyph left, Glyph right);

  /// Adds the glyph in white. `pen` is its place on the baseline, in pixels from the image's top left corner.
  void paint(Glyph glyph, float pixelsPerEm, engine::Vec2 pen, engine::Image& image);

 private:
  FT_Face face();
  void open();

  std::string _path;
  Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
  Owned<FT_FaceRec_, FT_Done_Face> _face;
  bool _opened = false;
  float _pixelsPerEm = 0;
};

}  // namespace desktop
