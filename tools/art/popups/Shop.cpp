/*
 * Paints the shop's panel and its parts, the icons of the items that double a gain for some spins,
 * and the list of payment platforms. `addShop` registers the single pictures and then calls the
 * two groups, which build file names and painters in loops. The names come from the loop values,
 * so changing a value or a stem changes the file that is written.
 */
#include "tools/art/popups/Popups.h"

namespace art {
namespace {

void paintShopPanel(Canvas& canvas) {
  titledPanel(canvas, kNavy, 22, {200, 50});
  well(canvas, fromBottom(canvas, 14, 69, 257, 326), 0x070d22);
  // Five lines part the well into six rows of 53 points. Rows start at 73 and end at 391, which
  // leaves 4 points to the well's edges at 69 and 395.
  for (int row = 1; row < 6; ++row) {
    canvas.fill(rectangle(fromBottom(canvas, 20, 73 + 53 * row, 245, 0.7)), kWhite.alpha(0.18));
  }
}

void paintItem(Canvas& canvas, bool doublesWins, int spins) {
  // The coordinates inside reach 93 although the canvases are 46 and 76 points wide: `within` fits
  // them to the bounds, so one drawing serves both sizes.
  canvas.within(canvas.bounds(), [&] {
    // Of the two counts in use, 20 gives blue and 100 purple; the test is strict, so 20 itself
    // stays blue.
    const Color color = spins > 20 ? kPurple : kBlue;
    // The slot scene hangs an icon from the top of the screen with its time left just below it; the tile keeps a
    // margin at its foot, clear of that text.
    const Path tile = rounded({7, 1, 86, 86}, 20);
    canvas.outlined(tile, radial({color.lighter(0.5), color, color.darker(0.3)}), metal(), 4);
    // The rays start at the tile's centre, 7 + 43 across and 1 + 43 down, and must move with the
    // tile.
    rays(canvas, {50, 44}, 44, 12, kWhite.alpha(0.4));
    if (doublesWins) {
      coinPile(canvas, {17, 26, 66, 52}, 3);
    } else {
      goldStar(canvas, {21, 22, 58, 58});
    }
    // Comes last because its box overlaps that of the coins or the star.
    letter(canvas, "2×", {8, 8, 50, 36}, captionStyle(color));
  });
}

void addItems(Album& album) {
  for (const bool doublesWins : {false, true}) {
    for (const int spins : {20, 100}) {
      // Gives, for example, `ui/icon/icon_item_doublewin_100spins`. The parentheses are needed, as
      // `+` binds more tightly than `?:`.
      const std::string stem =
          std::string("ui/icon/icon_item_double") + (doublesWins ? "win_" : "exp_") + std::to_string(spins) + "spins";
      const auto paint = [=](Canvas& canvas) { paintItem(canvas, doublesWins, spins); };
      album.picture(stem + ".png", {46, 46}, paint);
      album.picture(stem + "_big.png", {76, 76}, paint);
    }
  }
}

void addPlatforms(Album& album) {
  for (int buttons = 4; buttons <= 7; ++buttons) {
    // A button takes 46 points and the rest 40, so the height runs from 224 for four buttons to
    // 362 for seven. The painter needs no count, since `titledPanel` reads the size from its
    // canvas.
    album.picture("ui/purchaseplatform/bg_" + std::to_string(buttons) + ".png", {290, 46.0 * buttons + 40},
                  [](Canvas& canvas) {
                    // The shallow title suits a ribbon 34 high: its top comes to 14 - 13.6, just
                    // inside the canvas. A taller one would be cut off.
                    titledPanel(canvas, kNavy, 14, {236, 34});
                  });
  }
  const std::pair<std::string, std::string> platforms[] = {{"googlewallet", "Google Play"}, {"molwallet", "MOL Wallet"},
                                                           {"molcard", "MOL Card"},         {"mycard", "MyCard"},
                                                           {"fortumo", "Fortumo"},          {"bshark", "BShark"}};
  for (const auto& [file, name] : platforms) {
    album.picture("ui/purchaseplatform/" + file + ".png", {230, 42},
                  [name = name](Canvas& canvas) { captionedButton(canvas, canvas.bounds(), kBlue, name); });
  }
}

}  // namespace

void addShop(Album& album) {
  album.picture("ui/main/shop_bg.png", {286, 450}, paintShopPanel);
  album.picture("ui/main/adfree_bg.png", {64, 58}, [](Canvas& canvas) {
    // The point ends at y 46 of 58, so the lowest 12 points stay clear.
    canvas.outlined(Path("M2 2 H62 V36 L32 46 2 36 Z"), shaded(kGreen.darker(0.25)), metal(), 1.5);
  });
  album.picture("ui/main/shop_item_selected_bg.png", {253, 53}, [](Canvas& canvas) {
    canvas.outlined(rounded(canvas.bounds().inset(1.5), 7), vertical({0x14306e, 0x0c1c48}), kGold, 1.2);
  });
  album.picture("ui/main/shop_selected_bg.png", {24, 24},
                [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kNavy, 5); });
  album.picture("ui/main/shop_best_value.png", {82, 46}, [](Canvas& canvas) {
    bevel(canvas, rounded({1, 0, 79, 45}, 7), goldLeaf());
  });
  addItems(album);
  addPlatforms(album);
}

}  // namespace art
