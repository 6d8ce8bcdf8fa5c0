/*
 * Lays out text in points, then measures it, paints it or reports its lines from that one layout.
 * Each character gets a letter and an advance at its own index, so the line breaker's ranges
 * address the text and both lists alike. Pixel density enters only when painting, so it cannot
 * move a line break.
 */
#include "platform/desktop/text/FontRasterizer.h"

#include <algorithm>
#include <limits>

#include "config/Fonts.h"
#include "platform/engine/base/Utf8.h"

namespace desktop {
namespace {

// In ems. One pitch serves every face, so a line is as high with CJK characters as without.
constexpr float kLineHeight = 1.15F;
constexpr float kAscent = 0.92F;

/// The share of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align, Align start) {
  // With 40 points to spare, centred text starts at 20 and text aligned to the far side at 40.
  if (align == Align::kCenter) return 0.5F;
  return align == start ? 0 : 1;
}

float heightOf(const std::vector<Line>& lines, float fontSize) {
  return static_cast<float>(lines.size()) * kLineHeight * fontSize;
}

// An empty area still gives an image of at least one pixel each way.
int wholePixels(float length) { return std::max(static_cast<int>(std::ceil(length)), 1); }

}  // namespace

FontRasterizer::FontRasterizer() : _plain(fonts::kPlain), _bold(fonts::kBold), _cjk(fonts::kCjk) {}

engine::Size FontRasterizer::measure(const engine::TextBlock& block) {
  const std::vector<Line> lines = layOut(block).lines;
  // Even an empty text has one line, so there is always a widest. Three lines at size 10 are 34.5
  // high, which rounds up to 35.
  return {std::ceil(std::ranges::max(lines, {}, &Line::width).width), std::ceil(heightOf(lines, block.fontSize))};
}

engine::Image FontRasterizer::render(const engine::TextBlock& block, engine::Size area, float pixelsPerPoint) {
  engine::Image image{wholePixels(area.width * pixelsPerPoint), wholePixels(area.height * pixelsPerPoint)};
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, {0, 0, 0, 0});

  const Layout layout = layOut(block);
  // Negative when the text is too tall; centred text then overflows equally above and below, and
  // painting cuts it at the image's edges.
  const float spareHeight = area.height - heightOf(layout.lines, block.fontSize);
  engine::Vec2 pen(0, spareHeight * leadingShare(block.vertical, engine::VAlign::kTop) + kAscent * block.fontSize);
  for (const Line& line : layout.lines) {
    pen.x = (area.width - line.width) * leadingShare(block.horizontal, engine::HAlign::kLeft);
    for (size_t index = line.begin; index < line.end; ++index) {
      const Letter& letter = layout.letters[index];
      if (letter.face) letter.face->paint(letter.glyph, block.fontSize * pixelsPerPoint, pen * pixelsPerPoint, image);
      pen.x += layout.advances[index];
    }
    pen.y += kLineHeight * block.fontSize;
  }
  return image;
}

std::vector<engine::SetLine> FontRasterizer::lines(const engine::TextBlock& block) {
  // Decoded just as in layOut, so that the line's indices fit this text.
  const std::u32string text = engine::utf8::decode(block.text);
  std::vector<engine::SetLine> lines;
  for (const Line& line : layOut(block).lines) {
    lines.push_back(
        {text.substr(line.begin, line.end - line.begin), line.end >= text.size() || text[line.end] == U'\n'});
  }
  return lines;
}

FontRasterizer::Layout FontRasterizer::layOut(const engine::TextBlock& block) {
  Typeface& preferred = block.fontName.ends_with("-Bold") ? _bold : _plain;
  const std::u32string text = engine::utf8::decode(block.text);

  Layout layout;
  Letter previous;
  for (const char32_t character : text) {
    const Letter letter = letterFor(character, preferred);
    // Glyph numbers mean something only within their own face, so pairs across two faces are not
    // kerned. The adjustment goes to the earlier character's advance, which moves the later one.
    if (letter.face && letter.face == previous.face) {
      layout.advances.back() += letter.face->kerning(previous.glyph, letter.glyph) * block.fontSize;
    }
    layout.advances.push_back(letter.face ? letter.face->advance(letter.glyph) * block.fontSize : 0);
    layout.letters.push_back(letter);
    previous = letter;
  }
  // Without a width, only line feeds break the text.
  const float maxWidth = block.box.width > 0 ? block.box.width : std::numeric_limits<float>::infinity();
  layout.lines = breakLines(text, layout.advances, maxWidth);
  return layout;
}

FontRasterizer::Letter FontRasterizer::letterFor(char32_t character, Typeface& preferred) {
  // Line feeds and other control characters keep their place in the lists, but take no room and
  // are not painted.
  if (character < U' ') return {};
  for (Typeface* face : {&preferred, &_cjk}) {
    if (const Typeface::Glyph glyph = face->glyphOf(character); glyph != Typeface::kMissingGlyph) return {face, glyph};
  }
  // When neither face has the character, the preferred one's missing-glyph sign stands in for it.
  return {&preferred};
}

}  // namespace desktop
