/*
 * Turns text into vector outlines and emoji into bitmaps through Pango and Cairo. Both public
 * functions take `fontMutex` before they reach `layOut`, and the helpers rely on that lock being
 * held. Text is laid out, traced line by line and stacked into one path, while an emoji is
 * rendered once per string and kept in a map.
 */
#include "tools/art/paint/Fonts.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "tools/art/paint/Cairo.h"

namespace art {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

constexpr const char* kFaces[] = {
    "Cherry Bomb,WenQuanYi Micro Hei,",           "Lobster Two,WenQuanYi Micro Hei,",
    "League Spartan,WenQuanYi Micro Hei, Bold",   "League Spartan,WenQuanYi Micro Hei, Heavy",
    "Liberation Serif,WenQuanYi Micro Hei, Bold",
};

/// The one size in which the emoji font holds its pictures.
constexpr double kEmojiEm = 109;

/// Cairo's font caches are not safe to use from several threads.
std::mutex fontMutex;

// The font map is shared by all calls. Hinting is off because it would fit the shapes to the pixel
// grid at this size, and outlines are scaled afterwards.
Layout layOut(const std::string& text, const char* face, double em) {
  static PangoFontMap* const fonts = pango_cairo_font_map_new();
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_language(context.get(), pango_language_from_string("en"));

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(face));
  pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
  Layout layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  // Pango would otherwise draw a placeholder box for a missing character.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no font can draw " + text);
  return layout;
}

Path lineOutline(PangoLayoutLine* line) {
  // The bitmap merely supplies a context: the path is copied, not painted, so one pixel is enough.
  Bitmap scratch(1, 1);
  const Context cr = contextOn(scratch);
  pango_cairo_layout_line_path(cr.get(), line);
  const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path(cr.get()));
  Path path;
  Point start;
  // A header's length counts itself and its points, so adding it lands on the next header.
  for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
    const auto point = [&](int n) { return Point{traced->data[i + n].point.x, traced->data[i + n].point.y}; };
    const cairo_path_data_type_t type = traced->data[i].header.type;
    // A contour begins only once it draws something: a stray move would count towards the bounds.
    if (type == CAIRO_PATH_MOVE_TO) {
      start = point(1);
      continue;
    }
    if (path.steps().empty() || path.steps().back().kind == Path::Step::Kind::Close) path.moveTo(start);
    if (type == CAIRO_PATH_LINE_TO) path.lineTo(point(1));
    if (type == CAIRO_PATH_CURVE_TO) path.curveTo(point(1), point(2), point(3));
    if (type == CAIRO_PATH_CLOSE_PATH) path.close();
  }
  return path;
}

Bitmap renderEmoji(const std::string& emoji) {
  constexpr int kSide = 160;
  constexpr int kMargin = 2;
  // A lone code point may default to a plain text glyph; the variation selector U+FE0F asks for
  // the colour picture.
  const bool wantsSelector = g_utf8_strlen(emoji.c_str(), -1) == 1;
  Bitmap page(kSide, kSide);
  const Layout layout = layOut(wantsSelector ? emoji + "\uFE0F" : emoji, "Noto Color Emoji", kEmojiEm);
  pango_cairo_show_layout(contextOn(page).get(), layout.get());

  // A negative inset grows the box: ink of 100 by 90 is cropped to 104 by 94.
  const Rect ink = page.inkBounds().inset(-kMargin);
  Bitmap cropped(static_cast<int>(ink.w), static_cast<int>(ink.h));
  const Context cr = contextOn(cropped);
  cairo_set_source_surface(cr.get(), surfaceOver(page).get(), -ink.x, -ink.y);
  cairo_paint(cr.get());
  return cropped;
}

}  // namespace

Path textOutline(const std::string& text, Font font) {
  constexpr double kLineGap = 0.16 * kOutlineEm;
  const std::lock_guard lock(fontMutex);
  const Layout layout = layOut(text, kFaces[static_cast<int>(font)], kOutlineEm);
  Path path;
  for (int i = 0; i < pango_layout_get_line_count(layout.get()); ++i) {
    const Path line = lineOutline(pango_layout_get_line_readonly(layout.get(), i));
    const Rect ink = line.bounds();
    // Later lines are stacked by their ink, not their baselines: with the text so far ending at 20
    // and a line whose top is at -70, the shift is 20 + 16 + 70 = 106.
    path.add(line.moved({-ink.center().x, i == 0 ? 0 : path.bounds().bottom() + kLineGap - ink.y}));
  }
  return path;
}

const Bitmap& emojiBitmap(const std::string& emoji) {
  static std::map<std::string, Bitmap> rendered;
  const std::lock_guard lock(fontMutex);
  auto found = rendered.find(emoji);
  if (found == rendered.end()) found = rendered.emplace(emoji, renderEmoji(emoji)).first;
  // Entries are never erased and map nodes don't move, so the reference stays valid after the lock
  // is released.
  return found->second;
}

}  // namespace art
