/*
 * Lays pictures out in rows and then paints them, in two passes because the sheet's height is
 * known only once the last picture has its place.
 */
#include "tools/art/paint/ContactSheet.h"

#include "tools/art/paint/Canvas.h"
#include "tools/art/paint/Fonts.h"

namespace art {

Bitmap contactSheet(const std::vector<Print>& prints) {
  constexpr double kGap = 8;
  constexpr double kCaptionHeight = 16;
  constexpr double kNarrowestColumn = 90;
  double width = 1960;
  for (const Print& print : prints) width = std::max(width, print.bitmap.width + 2 * kGap);

  std::vector<Rect> places;
  Point next{kGap, kGap};
  double height = kGap;
  for (const Print& print : prints) {
    const double column = std::max<double>(print.bitmap.width, kNarrowestColumn);
    // `height` already lies below the deepest picture so far and its caption, so the new row
    // clears the tallest one.
    if (next.x + column + kGap > width) next = {kGap, height};
    places.push_back({next.x, next.y, 1.0 * print.bitmap.width, 1.0 * print.bitmap.height});
    height = std::max(height, places.back().bottom() + kCaptionHeight + kGap);
    next.x += column + kGap;
  }

  Canvas sheet({width, height}, 1);
  sheet.fill(0x39404e);
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const Rect place = places[i];
    sheet.fill(rectangle(place), 0x566074);
    sheet.draw(prints[i].bitmap, place);
    const Path name = textOutline(std::filesystem::path(prints[i].path).stem().string(), Font::Bold);
    // A name 1000 wide under a picture 60 wide gets min(0.13, 90 / 1000) = 0.09.
    const double scale = std::min(0.13, std::max(place.w, kNarrowestColumn) / name.bounds().w);
    sheet.fill(name.moved({-name.bounds().x, 0}).scaled(scale).moved({place.x, place.bottom() + 12}), kWhite);
  }
  return sheet.bitmap();
}

}  // namespace art
