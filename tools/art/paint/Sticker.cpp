/*
 * Draws figures and emoji as cut-out pictures with optional recolouring, outline and shadow.
 * `sticker` chooses the source and fits it to the box, then `cutout` draws it on a layer of its
 * own, applies the effects there and lays the layer on the canvas. `standing` adds a shadow on the
 * ground and reaches `sticker` through `standingBox`, which also tells other code where a thing
 * will stand.
 */
#include "tools/art/paint/Sticker.h"

#include "tools/art/paint/Figures.h"
#include "tools/art/paint/Fonts.h"

namespace art {
namespace {

Size sizeOf(const Bitmap& bitmap) { return {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}; }

// Redraws the bitmap on a canvas of the same size but `factor` times the density, then sharpens it
// to make up for the blur.
Bitmap enlarged(const Bitmap& original, double factor) {
  Canvas canvas(sizeOf(original), factor);
  canvas.draw(original, canvas.bounds());
  Bitmap result = canvas.bitmap();
  result.sharpen(factor);
  return result;
}

}  // namespace

void cutout(Canvas& canvas, Rect box, const StickerStyle& style, const std::function<void(Canvas&)>& drawing) {
  // Effects scale with the geometric mean of the sides: a box of 100 by 100 gets a default outline
  // of 2.3 and a softness of 3.
  const double size = std::sqrt(box.w * box.h);
  const double outlineWidth = style.outlineWidth > 0 ? style.outlineWidth : 0.5 + size * 0.018;
  const double softness = 0.5 + size * 0.025;
  const Rect turned = rectangle(box).rotated(style.degrees, box.center()).bounds();
  // Leaves room round the turned box for outline and shadow, which the layer's edge would
  // otherwise cut off.
  const Rect reach = turned.inset(-(outlineWidth + 2 * softness + 1));

  // The layer lies on the canvas's own pixel grid, so that laying it down does not soften it.
  const double density = canvas.density();
  // Rounds up to whole pixels: at density 2, 10.3 becomes 10.5.
  const auto snap = [&](double length) { return std::ceil(length * density) / density; };
  const Rect area{snap(reach.x), snap(reach.y), snap(reach.w), snap(reach.h)};
  Canvas layer({area.w, area.h}, density);
  // Turning and mirroring happen about the box's centre, and `drawing` sees an upright square of
  // 100 by 100.
  layer.posed({.at = box.center() - area.at(0, 0), .degrees = style.degrees, .mirror = style.mirror},
              [&] { layer.within(Rect::around({}, box.w, box.h), [&] { drawing(layer); }); });

  // Colour changes come before the outline and the shadow, which thus keep their own colours. A
  // colour with no opacity switches its effect off.
  if (style.recolor.a > 0) layer.colorize(style.recolor);
  if (style.tint.a > 0) layer.tint(style.tint);
  if (style.outline.a > 0) layer.outlineAll(style.outline, outlineWidth);
  if (style.shadow.a > 0) layer.shadowAll(style.shadow, softness, {0, softness * 0.8});
  canvas.draw(layer, area);
}

void sticker(Canvas& canvas, const std::string& emoji, Rect box, const StickerStyle& style) {
  if (isFigure(emoji)) {
    cutout(canvas, box.fit(figureSize(emoji)), style, [&](Canvas& layer) {
      paintFigure(layer, emoji, {0, 0, 100, 100});
    });
    return;
  }
  constexpr double kNoticeablySoft = 1.25;
  const Bitmap& original = emojiBitmap(emoji);
  const Rect fitted = box.fit(sizeOf(original));
  // Canvas pixels for each pixel of the emoji: 90 points at density 2 from 72 pixels give 2.5,
  // which is above the limit and so gets enlarged.
  const double factor = fitted.w * canvas.density() / original.width;
  const Bitmap picture = factor > kNoticeablySoft ? enlarged(original, factor) : original;
  cutout(canvas, fitted, style, [&](Canvas& layer) { layer.draw(picture, {0, 0, 100, 100}); });
}

Rect standingBox(const std::string& emoji, Point foot, double height) {
  const Size size = isFigure(emoji) ? figureSize(emoji) : sizeOf(emojiBitmap(emoji));
  return Rect::standing(foot, height * size.w / size.h, height);
}

void standing(Canvas& canvas, const std::string& emoji, Point foot, double height, const StickerStyle& style) {
  const double width = standingBox(emoji, foot, height).w;
  const Rect ground = Rect::around({foot.x, foot.y - height * 0.03}, width * 1.1, width * 0.24);
  // With a clear shadow all three colours are clear, so nothing shows on the ground.
  canvas.fill(ellipse(ground), radial({style.shadow, style.shadow.alpha(style.shadow.a * 0.7), style.shadow.alpha(0)}));
  StickerStyle upright = style;
  // The ground shadow replaces the sticker's own, so the two never appear together.
  upright.shadow = kClear;
  sticker(canvas, emoji, standingBox(emoji, foot, height), upright);
}

}  // namespace art
