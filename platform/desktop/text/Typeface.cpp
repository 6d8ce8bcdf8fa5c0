/*
 * Wraps FreeType to look up, measure and paint the glyphs of one font. Measuring uses unscaled
 * font units, so it depends on neither the size nor the transform that painting leaves set in the
 * face. Every use goes through face(), which opens the file on the first call and may yield null.
 */
#include "platform/desktop/text/Typeface.h"

#include FT_ADVANCES_H

#include <algorithm>
#include <utility>

#include "platform/engine/resource/Missing.h"

namespace desktop {
namespace {

// FreeType counts in 64ths of a pixel: 0.25 becomes 16.
FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

void addCoverage(const FT_Bitmap& bitmap, int left, int top, engine::Image& image) {
  const int right = std::min(left + static_cast<int>(bitmap.width), image.width);
  const int bottom = std::min(top + static_cast<int>(bitmap.rows), image.height);
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) {
      engine::Color& pixel = image.pixels[static_cast<size_t>(y) * image.width + x];
      // Overlapping glyphs add up, but stop at kOpaque. Rows in the bitmap are `pitch` bytes
      // apart, which may exceed its width.
      const int coverage = pixel.a + bitmap.buffer[(y - top) * bitmap.pitch + (x - left)];
      const auto level = static_cast<uint8_t>(std::min<int>(coverage, engine::kOpaque));
      // White multiplied by its alpha, so all four channels are equal.
      pixel = {level, level, level, level};
    }
  }
}

}  // namespace

Typeface::Glyph Typeface::glyphOf(char32_t character) { return FT_Get_Char_Index(face(), character); }

float Typeface::advance(Glyph glyph) {
  FT_Fixed units = 0;
  // FreeType reports an error for a null face, so the division below is reached only with an open
  // one. An advance of 1024 units in an em of 2048 gives 0.5.
  if (FT_Get_Advance(face(), glyph, FT_LOAD_NO_SCALE, &units) != FT_Err_Ok) return 0;
  return static_cast<float>(units) / static_cast<float>(_face->units_per_EM);
}

float Typeface::kerning(Glyph left, Glyph right) {
  FT_Vector units{};
  if (FT_Get_Kerning(face(), left, right, FT_KERNING_UNSCALED, &units) != FT_Err_Ok) return 0;
  return static_cast<float>(units.x) / static_cast<float>(_face->units_per_EM);
}

void Typeface::paint(Glyph glyph, float pixelsPerEm, engine::Vec2 pen, engine::Image& image) {
  if (!face()) return;
  // Set only when the size changes. With the resolution left at 0, FreeType assumes 72 dpi, where
  // a point equals a pixel.
  if (std::exchange(_pixelsPerEm, pixelsPerEm) != pixelsPerEm) FT_Set_Char_Size(face(), 0, toFixed(pixelsPerEm), 0, 0);

  // Light hinting fits only heights to the pixel grid. Across, a glyph keeps its fraction of a pixel for even spacing.
  const float column = std::floor(pen.x);
  // A pen at 10.25 paints from column 10 with the outline shifted by 16/64. The shift must be set
  // before loading, which also renders the glyph.
  FT_Vector fraction{toFixed(pen.x - column), 0};
  FT_Set_Transform(face(), nullptr, &fraction);
  if (FT_Load_Glyph(face(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != FT_Err_Ok) return;

  const FT_GlyphSlotRec& slot = *_face->glyph;
  const int baseline = static_cast<int>(std::lround(pen.y));
  // `bitmap_top` counts upwards from the baseline while image rows count downwards, hence the
  // subtraction.
  addCoverage(slot.bitmap, static_cast<int>(column) + slot.bitmap_left, baseline - slot.bitmap_top, image);
}

FT_Face Typeface::face() {
  // Marked as opened before the attempt, so a file that fails is tried and logged only once.
  if (!std::exchange(_opened, true)) open();
  return _face.get();
}

void Typeface::open() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // The face depends on this library; being declared after it, the face is destroyed first.
  _library.reset(library);

  FT_Face opened = nullptr;
  if (FT_New_Face(library, _path.c_str(), 0, &opened) != FT_Err_Ok) engine::logMissing("font", _path);
  _face.reset(opened);
}

}  // namespace desktop
