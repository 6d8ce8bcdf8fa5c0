#pragma once

#include <string>

#include "tools/art/paint/Canvas.h"
#include "tools/art/paint/Fonts.h"

namespace art {

/// The look of lettering. Lengths are fractions of the em, so one style serves every size.
struct TextStyle {
  Font font = Font::Black;
  Brush fill = goldLeaf();
  Color outline = kBrown;
  double outlineWidth = 0.1;
  /// How far the letters stand out, as a dark edge below them.
  double depth = 0.07;
  /// A second line around the outline.
  Color halo = kClear;
  /// How far the middle of the text is raised above its ends.
  double arch = 0;
};

/// Gold display lettering for titles and prizes.
TextStyle titleStyle(Font font = Font::Script);
/// White lettering for a button or a ribbon of the colour `ground`.
TextStyle captionStyle(Color ground);
/// Flat text without an outline.
TextStyle plainStyle(Color color, Font font = Font::Bold);

/// Paints the text as large as `box` holds it, outline included, centred. "\n" starts a new line.
void letter(Canvas& canvas, const std::string& text, Rect box, const TextStyle& style = {});

/// Fills the canvas with one row of equal cells, one for each of the ASCII `characters`, on a common baseline. The
/// widest character takes `widthShare` of its cell's width.
void digitMap(Canvas& canvas, const std::string& characters, const TextStyle& style = {}, double widthShare = 1);

}  // namespace art
