#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

inline const StickerStyle kCutOut{.outline = kWhite};

/// A box given as the game gives it: by its lower left corner, with y growing upwards.
inline Rect fromBottom(const Canvas& canvas, double x, double y, double width, double height) {
  return {x, canvas.bounds().h - y - height, width, height};
}

/// A panel that fills the canvas, under a ribbon for the title that the game writes `titleDepth` below the top.
void titledPanel(Canvas& canvas, Color color, double titleDepth, Size ribbonSize, Color ribbonColor = kRed);

void addControls(Album& album);
void addPanels(Album& album);
void addShop(Album& album);
void addGifts(Album& album);

}  // namespace art
