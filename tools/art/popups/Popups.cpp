/*
 * Holds the titled panel that the other popup painters build on, and paints the small controls:
 * buttons, page dots, a tick and a counter's field. `fillAlbum` passes one album through four
 * groups, which add their pictures to it. Painters that need values from outside copy them, so
 * they do not depend on the locals of the function that registers them.
 */
#include "tools/art/popups/Popups.h"

namespace art {

void titledPanel(Canvas& canvas, Color color, double titleDepth, Size ribbonSize, Color ribbonColor) {
  const Rect all = canvas.bounds();
  // Lowers the panel so that the ribbon can rise above its edge, by 12 points at most: a depth of
  // 25 gives 12, one of 14 gives 4. A depth below 10 would put the panel's top outside the canvas.
  const double top = std::min(titleDepth - 10, 12.0);
  panel(canvas, {0, top, all.w, all.h - top}, color);
  // Puts the title's line two fifths down the ribbon. With a depth of 22 and a ribbon 50 high, it
  // runs from 2 to 52.
  ribbon(canvas, {(all.w - ribbonSize.w) / 2, titleDepth - 0.4 * ribbonSize.h, ribbonSize.w, ribbonSize.h},
         ribbonColor);
}

void addControls(Album& album) {
  const auto addIconButton = [&](const std::string& name, double side, Color color, Icon sign) {
    album.picture("ui/main/" + name + ".png", {side, side},
                  [=](Canvas& canvas) { iconButton(canvas, canvas.bounds(), color, sign); });
  };
  addIconButton("close_btn_on", 36, kRed, Icon::Cross);
  addIconButton("inventory_close_btn_up", 36, kRed, Icon::Cross);
  addIconButton("shop_left_btn_up", 36, kBlue, Icon::Left);
  addIconButton("shop_right_btn_up", 36, kBlue, Icon::Right);
  addIconButton("prev_btn_up", 26, kBlue, Icon::Left);
  addIconButton("next_btn_up", 26, kBlue, Icon::Right);
  addIconButton("prev_btn_down", 26, 0x8a90a4, Icon::Left);
  addIconButton("next_btn_down", 26, 0x8a90a4, Icon::Right);

  const std::pair<std::string, Color> buttons[] = {
      {"on", kGreen}, {"on2", kOrange}, {"on3", kBlue}, {"quiet", 0x5a6e96}, {"dis", 0x80869a}};
  for (const auto& [name, color] : buttons) {
    // A clear rim above and below keeps a line that the popups set just above a button off its edge.
    album.picture("ui/main/popup_btn_" + name + ".png", {114, 36},
                  [color = color.darker(0.08)](Canvas& canvas) { button(canvas, canvas.bounds().inset(0, 2), color); });
  }

  album.picture("ui/main/selected.png", {24, 24}, [](Canvas& canvas) {
    const Path tick("M4 13 L10 19 20 5");
    // The same tick is stroked twice. The wider dark line has to come first, and shows as a rim of
    // about 1.15 points around the lighter one.
    canvas.stroke(tick, kGreen.darker(0.6), 6.5);
    canvas.stroke(tick, shaded(kGreen.lighter(0.25)), 4.2);
  });
  album.picture("ui/main/page_indicator_bg.png", {11, 11}, [](Canvas& canvas) {
    canvas.outlined(circle(canvas.center(), 3.6), kNavy.darker(0.5), 0x7a8cc0, 0.8);
  });
  album.picture("ui/main/page_indicator.png", {11, 11},
                [](Canvas& canvas) { glossy(canvas, circle(canvas.center(), 4.4), kGold); });
  album.picture("ui/main/count_bg.png", {15, 15},
                [](Canvas& canvas) { canvas.fill(rounded(canvas.bounds(), 5), kNavy.darker(0.6).alpha(0.92)); });
}

void fillAlbum(Album& album) {
  addControls(album);
  addPanels(album);
  addShop(album);
  addGifts(album);
}

}  // namespace art
