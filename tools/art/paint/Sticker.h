#pragma once

#include <string>

#include "tools/art/paint/Canvas.h"

namespace art {

/// How a sticker is finished. Its outline and shadow lie outside its box.
struct StickerStyle {
  Color outline = kClear;
  /// In points; 0 picks a width to suit the sticker's size.
  double outlineWidth = 0;
  Color shadow = kBlack.alpha(0.35);
  /// Mixed in by its alpha: haze for distance, or an opaque colour for a silhouette.
  Color tint = kClear;
  /// Replaces the hues by its alpha, keeping light and shade: a statue in gold or stone.
  Color recolor = kClear;
  double degrees = 0;
  bool mirror = false;
};

/// Paints an emoji as large as `box` holds it, centred. It is sharpest up to 64 points and still good at 130.
/// The name of a figure (Figures.h) may stand in place of the emoji.
void sticker(Canvas& canvas, const std::string& emoji, Rect box, const StickerStyle& style = {});

/// Paints an emoji of the given height standing on `foot`, with a shadow on the ground.
void standing(Canvas& canvas, const std::string& emoji, Point foot, double height, const StickerStyle& style = {});
/// The box that `standing` fills, without its shadow.
Rect standingBox(const std::string& emoji, Point foot, double height);

/// Finishes any drawing like a sticker. `drawing` gets a canvas of its own, and a square of 100 by 100 that fills
/// `box`.
void cutout(Canvas& canvas, Rect box, const StickerStyle& style, const std::function<void(Canvas&)>& drawing);

}  // namespace art
