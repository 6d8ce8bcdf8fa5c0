/*
 * Sets text as paths and paints them with depth, outline and halo. `letter` and `digitMap` get
 * outlines from `textOutline` at a fixed em, measure them with `paintedBounds`, and scale the
 * canvas so that the whole painted extent fits. `paintLetters` then works in those unscaled units,
 * which is why style lengths are multiplied by `kOutlineEm`.
 */
#include "tools/art/paint/Lettering.h"

namespace art {
namespace {

constexpr double kHaloWidth = 0.06;
/// Thickens the faces that are too thin for display: the serif, and Chinese where Pango has not emboldened it.
constexpr double kExtraWeight = 0.016;

double extraWeightOf(const std::string& text, Font font) {
  // These are the UTF-8 lead bytes of U+3000 to U+9FFF. Continuation bytes end at 0xbf, so they
  // can't match by accident.
  const bool chinese = std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3 && byte <= 0xe9; });
  const bool thin = chinese ? font == Font::Bubble || font == Font::Script : font == Font::Serif;
  return thin ? kExtraWeight : 0;
}

/// How far the paint reaches beyond the bare outline of the letters, in ems.
double reachOf(const TextStyle& style) { return style.outlineWidth + (style.halo.a > 0 ? kHaloWidth : 0); }

Rect paintedBounds(Rect ink, const TextStyle& style) {
  // The extra weight is reserved even for text that gets none, so the estimate never falls short.
  Rect bounds = ink.inset(-(reachOf(style) + kExtraWeight) * kOutlineEm);
  bounds.h += style.depth * kOutlineEm;
  return bounds;
}

Path arched(const Path& path, double rise) {
  const Rect ink = path.bounds();
  return path.mapped([&](Point p) {
    const double fromMiddle = (p.x - ink.center().x) / (ink.w / 2);
    // The ends sink and the middle stays: with a rise of 10, a point halfway to the end moves down
    // by 2.5 and the end by 10.
    return Point{p.x, p.y + rise * fromMiddle * fromMiddle};
  });
}

void paintLetters(Canvas& canvas, const Path& letters, const TextStyle& style, double extraWeight) {
  const double depth = style.depth * kOutlineEm;
  const auto edge = [&](Color color, double width) {
    for (const double drop : {depth, depth / 2, 0.0}) {
      canvas.outlined(letters.moved({0, drop}), color, color, width * kOutlineEm);
    }
  };
  // The halo goes first at all three drops, or its raised copies would cover the outline's lowered
  // ones.
  if (style.halo.a > 0) edge(style.halo, reachOf(style) + extraWeight);
  if (style.outlineWidth > 0) edge(style.outline, style.outlineWidth + extraWeight);
  canvas.outlined(letters, style.fill, style.fill, extraWeight * kOutlineEm);
}

}  // namespace

TextStyle titleStyle(Font font) { return {.font = font, .outlineWidth = 0.09}; }

TextStyle captionStyle(Color ground) {
  return {.fill = vertical({kWhite, kWhite, ground.lighter(0.75)}), .outline = ground.darker(0.62), .depth = 0.06};
}

TextStyle plainStyle(Color color, Font font) { return {.font = font, .fill = color, .outlineWidth = 0, .depth = 0}; }

void letter(Canvas& canvas, const std::string& text, Rect box, const TextStyle& style) {
  const Path letters = arched(textOutline(text, style.font), style.arch * kOutlineEm);
  const Rect painted = paintedBounds(letters.bounds(), style);
  const double scale = std::min(box.w / painted.w, box.h / painted.h);
  // Subtracting the painted centre puts the visible lettering, not its baseline, in the middle of
  // the box.
  canvas.posed({.at = box.center() - painted.center() * scale, .scale = scale},
               [&] { paintLetters(canvas, letters, style, extraWeightOf(text, style.font)); });
}

void digitMap(Canvas& canvas, const std::string& characters, const TextStyle& style, double widthShare) {
  constexpr double kNarrowest = 0.72;
  std::vector<Path> glyphs;
  Path overlaid;
  for (const char character : characters) {
    // Overlaying all glyphs on one origin yields bounds that fit the widest and the tallest, so
    // every cell can share a scale and a baseline.
    overlaid.add(glyphs.emplace_back(textOutline(std::string(1, character), style.font)));
  }
  const Rect painted = paintedBounds(overlaid.bounds(), style);
  const Size cell{canvas.bounds().w / static_cast<double>(glyphs.size()), canvas.bounds().h};
  const double width = cell.w * widthShare;
  // Digits may be somewhat condensed to fill the height of their cell, but are never widened.
  const double scaleY = std::min(cell.h / painted.h, width / painted.w / kNarrowest);
  // With a width of 50, a cell 60 high and paint of 100 by 80, `scaleY` is 0.694 and `scaleX` 0.5,
  // just the narrowest ratio of 0.72.
  const double scaleX = std::min(scaleY, width / painted.w);
  Point center{cell.w / 2, cell.h / 2 - painted.center().y * scaleY};
  for (const Path& glyph : glyphs) {
    canvas.within({center.x, center.y, 100 * scaleX, 100 * scaleY}, [&] { paintLetters(canvas, glyph, style, 0); });
    center.x += cell.w;
  }
}

}  // namespace art
