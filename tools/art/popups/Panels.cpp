/*
 * Paints the backgrounds of the larger popups: pay table, menu, settings, guide, fish, inventory
 * and notices. `addPanels` registers the notices itself and then hands the album to one function
 * per group. Painters build from the back forwards, first a panel, then the cards and wells on it.
 * Many positions are measured from the lower left corner and turned by `fromBottom` into the
 * canvas's downward y, so a change to a picture's height moves those parts with its lower edge.
 */
#include "tools/art/popups/Popups.h"

namespace art {
namespace {

constexpr Color kNight = 0x070d22;
constexpr Color kRow = 0x1f58b8;

void addPayTable(Album& album) {
  album.picture("ui/main/paytable_bg.png", {288, 450}, [](Canvas& canvas) {
    titledPanel(canvas, kNavy, 25, {236, 52});
  });
  album.picture("ui/main/special_symbol_bg.png", {256, 102}, [](Canvas& canvas) {
    card(canvas, canvas.bounds(), kRow.darker(0.2), 10);
    // The square well is centred 50 points from the left and from the foot, which leaves 6 points
    // on both of those sides: 50 - 88 / 2.
    well(canvas, Rect::around(canvas.fromBottom(50, 50), 88), kCream, 9);
  });
  album.picture("ui/main/normal_symbol_bg.png", {124, 74}, [](Canvas& canvas) {
    card(canvas, canvas.bounds(), kRow.darker(0.2));
    well(canvas, Rect::around(canvas.fromBottom(36, 36), 64), kCream);
  });
}

void addMenu(Album& album) {
  album.picture("ui/main/menu_bg.png", {290, 220}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds());
    // These are the rows' centres counted from the foot. Steps of 51 or 52 points with cards 47
    // high leave gaps of 4 or 5.
    for (const double y : {186.0, 135.0, 83.0, 32.0})
      card(canvas, Rect::around(canvas.fromBottom(145, y), 268, 47), kRow, 10);
  });
  const std::pair<std::string, std::string> icons[] = {{"tank", "🐠"}, {"shop", "💰"}, {"map", "🗺️"}};
  // The bindings refer to the local array, so the painter below takes its own copy of the emoji.
  for (const auto& [name, emoji] : icons) {
    album.picture("ui/main/menu_" + name + ".png", {44, 44},
                  [emoji = emoji](Canvas& canvas) { iconButton(canvas, canvas.bounds().inset(1), kTeal, emoji); });
  }
}

// Laid out for the 286 by 390 canvas that `addPanels` gives it: the rows run from 16 to 270,
// leaving 16 points at either side. Another width would put them off centre.
void paintSettings(Canvas& canvas) {
  titledPanel(canvas, kCream, 25, {230, 52});
  well(canvas, fromBottom(canvas, 16, 276, 254, 28), kNavy);
  for (const double y : {186.0, 133.0}) {
    card(canvas, fromBottom(canvas, 16, y, 254, 49), kRow);
    // The small well is 29 high in a row of 49, so starting 10 above the row's foot centres it.
    well(canvas, fromBottom(canvas, 232, y + 10, 29, 29));
  }
  for (const double y : {69.0, 18.0}) card(canvas, fromBottom(canvas, 16, y, 254, 47), kRow);
}

void addGuide(Album& album) {
  album.picture("ui/main/guide_popup_bg.png", {280, 160}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds(), kCream);
    plaque(canvas, Rect::around(canvas.fromBottom(50, 80), 78, 102), kNavy, 5);
    canvas.outlined(circle(canvas.fromBottom(260, 20), 9), shaded(kNavy), kGold, 1);
  });
  album.picture("ui/main/guide_title.png", {96, 46}, [](Canvas& canvas) {
    ribbon(canvas, {0, 10, 96, 32}, kBlue);
    sticker(canvas, "💡", Rect::around({48, 20}, 34), kCutOut);
  });

  // Holds what differs between the guide's pages; the loop below paints the common background. The
  // order here sets the file numbers, so a new page in the middle renames those after it.
  // `std::function` gives the lambdas, which have distinct types, one type for the array.
  const std::function<void(Canvas&)> pictures[] = {
      [](Canvas& canvas) {
        button(canvas, {6, 16, 58, 42}, kGreen, 11);
        icon(canvas, Rect::around({35, 36}, 22), Icon::Play, kGreen);
        // The hand starts at y 46 while the button ends at 58, so the fingertip overlaps the
        // button and has to be painted after it.
        sticker(canvas, "👆", {28, 46, 38, 42}, kCutOut);
      },
      [](Canvas& canvas) {
        coinPile(canvas, {6, 10, 58, 44}, 4);
        iconButton(canvas, {4, 58, 30, 30}, kBlue, Icon::Minus);
        iconButton(canvas, {36, 58, 30, 30}, kBlue, Icon::Plus);
      },
      [](Canvas& canvas) {
        badge(canvas, {4, 5, 46, 46});
        // Shares the badge's centre: 14 + 13 and 4 + 23 both give 27 across, and 15 + 13 and 5 +
        // 23 give 28 down.
        sticker(canvas, "chest", {14, 15, 26, 26});
        goldStar(canvas, {20, 44, 46, 46}, kBlue.lighter(0.2));
      },
      [](Canvas& canvas) {
        bubbles(canvas, {canvas.bounds(), 9});
        sticker(canvas, "🐠", {9, 8, 52, 48}, kCutOut);
        coinPile(canvas, {12, 60, 46, 28}, 3);
      },
      [](Canvas& canvas) {
        sticker(canvas, "🃏", {12, 8, 46, 52}, {.degrees = -10});
        letter(canvas, "×2 ×4", {4, 62, 62, 26});
      },
      [](Canvas& canvas) {
        sticker(canvas, "🗺️", {7, 34, 56, 54}, kCutOut);
        goldStar(canvas, {16, 5, 38, 38});
      },
  };
  // `page` counts from 1 and rises once per picture, giving `guide_icon_01.jpg` first. The fixed 0
  // before the number suits up to nine pages.
  for (int page = 1; const auto& picture : pictures) {
    // The function is copied into the painter because `pictures` is local to this function.
    album.picture("ui/main/guide_icon_0" + std::to_string(page++) + ".jpg", {70, 94}, [picture](Canvas& canvas) {
      canvas.fill(radial({kTeal.lighter(0.3), kBlue, kNavy}));
      rays(canvas, canvas.center(), 70, 14, kWhite.alpha(0.3));
      picture(canvas);
    });
  }
}

// Paints a tank whose water, sand and plants scale with `glass`. The rim and lid have fixed
// widths, and the lid reaches 3 points above the glass and 1 beyond either side, so callers must
// leave that room on the canvas.
void paintAquarium(Canvas& canvas, Rect glass) {
  const Path shape = rounded(glass, 9);
  canvas.fill(shape, vertical({0x9ceeff, 0x2aa8e8, 0x1270c0}));
  // Sand, grass and bubbles are clipped to keep them inside the rounded corners. The gloss and the
  // rim follow outside the clip, so the rim keeps its full width and covers the cut edge.
  canvas.clipped(shape, [&] {
    // The sand fills the lowest fifth: in a glass 62 high it is 12.4 high. The grass stands at
    // 0.94 of the height, thus within the sand.
    hills(canvas, glass.part(0, 0.8, 1, 0.2), 5, 0xf0d088);
    grass(canvas, glass.at(0.14, 0.94), glass.h * 0.4, 0x1fb56a);
    bubbles(canvas, {glass, 6, 2.6});
  });
  gloss(canvas, shape, 0.25);
  canvas.stroke(shape, kWhite.alpha(0.85), 1.6);
  bevel(canvas, rounded({glass.x - 1, glass.y - 3, glass.w + 2, 7}, 3), metal());
}

void addFish(Album& album) {
  album.picture("ui/fish/fish_popup_bg.png", {320, 472}, [](Canvas& canvas) {
    // The panel starts 14 points down so that the ribbon, from y 1 to 44, rises above its edge.
    panel(canvas, {8, 14, 304, 446}, kTeal.darker(0.5));
    ribbon(canvas, {84, 1, 170, 43}, kBlue);
    plaque(canvas, Rect::around(canvas.fromBottom(40, 453), 66, 28));
    canvas.stroke(rectangle(fromBottom(canvas, 27, 28, 267, 400)), metal(), 2);
  });
  album.picture("ui/fish/fish_layer_bg.jpg", {265, 101}, [](Canvas& canvas) {
    canvas.fill(vertical({0x081c40, 0x14487c}));
    // The centres are 85 points apart and the glows 110 wide, so neighbours overlap by 25 and the
    // light runs on between them.
    for (const double x : {49.5, 134.5, 219.5}) glow(canvas, Rect::around({x, 52}, 110), kTeal.alpha(0.35));
    // The shelf runs 2 points past both sides of the 265 wide picture, which leaves its bevelled
    // ends out of view; its foot meets the lower edge at 101.
    bevel(canvas, rectangle({-2, 94, 269, 7}), shaded(kWood));
  });
  // The game puts the fish six points left of the middle.
  album.picture("ui/fish/tank_bg.png", {90, 76}, [](Canvas& canvas) { paintAquarium(canvas, {3, 7, 72, 62}); });
  album.picture("ui/fish/question_mark.png", {34, 38},
                [](Canvas& canvas) { letter(canvas, "?", canvas.bounds(), captionStyle(kBlue)); });
  album.picture("ui/fish/fish_lock.png", {24, 26},
                [](Canvas& canvas) { sticker(canvas, "padlock", canvas.bounds().inset(2)); });
  album.picture("ui/fish/time_bg.png", {42, 16}, [](Canvas& canvas) { plaque(canvas, canvas.bounds()); });
  album.picture("ui/fish/fish_info_bg.png", {172, 246}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds());
    paintAquarium(canvas, Rect::around(canvas.fromBottom(86, 145), 112, 70));
    well(canvas, Rect::around(canvas.fromBottom(86, 80), 150, 46), kCream);
  });
}

void addInventory(Album& album) {
  album.picture("ui/main/inventory_bg.png", {224, 272}, [](Canvas& canvas) {
    titledPanel(canvas, kNavy, 23, {190, 50});
    // Wells of 61 at steps of 67 leave gaps of 6. The outer columns end 14.5 points from either
    // side: 45 - 30.5, and 224 - 209.5.
    for (const double y : {180.0, 113.0, 46.0}) {
      for (const double x : {45.0, 112.0, 179.0}) well(canvas, Rect::around(canvas.fromBottom(x, y), 61), kNight, 10);
    }
  });
  album.picture("ui/main/item_use_popup_bg.png", {158, 196}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds());
    glow(canvas, Rect::around(canvas.fromBottom(76, 90), 130), kGold.alpha(0.45));
  });
  album.picture("ui/main/item_use_hint_popup_bg.png", {160, 122},
                [](Canvas& canvas) { panel(canvas, canvas.bounds()); });
}

}  // namespace

void addPanels(Album& album) {
  // The notices of an update and of an empty purse: a message in dark ink on a light field, over one button.
  for (const char* notice : {"ui/main/popup_bg.png", "ui/main/nocoin_bg.png"}) {
    album.picture(notice, {290, 220}, [](Canvas& canvas) {
      titledPanel(canvas, kNavy, 30, {230, 48});
      well(canvas, fromBottom(canvas, 22, 60, 246, 98), 0xfffcf0, 10);
    });
  }
  // The notice that progress cannot be saved, with room for a long folder name.
  album.picture("ui/main/save_failure_bg.png", {290, 290}, [](Canvas& canvas) {
    titledPanel(canvas, kNavy, 30, {230, 48});
    // Both picture and well are 70 points taller than in the notices above, so the well keeps 60
    // points below it and 62 above.
    well(canvas, fromBottom(canvas, 22, 60, 246, 168), 0xfffcf0, 10);
  });
  // The frame of a question that the system asks, which stretches between its corners.
  album.picture("ui/main/dialog_bg.png", {120, 120}, [](Canvas& canvas) { panel(canvas, canvas.bounds()); });
  album.picture("ui/main/setting_bg.png", {286, 390}, paintSettings);
  album.picture("ui/main/news_popup_bg.png", {270, 380}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds(), kCream);
    well(canvas, fromBottom(canvas, 17, 22, 236, 286), 0xfffcf0);
  });
  album.lettered("ui/main/bulletin.png", {200, 54}, {"NEWS", "公告"}, [](Canvas& canvas, const std::string& text) {
    ribbon(canvas, canvas.bounds(), kBlue);
    // The text gets the box from 28 to 172 across and about 4 to 39 down, clear of the ribbon's
    // ends and a little above its middle.
    letter(canvas, text, canvas.bounds().part(0.14, 0.08, 0.72, 0.64), captionStyle(kBlue));
  });
  addPayTable(album);
  addMenu(album);
  addGuide(album);
  addFish(album);
  addInventory(album);
}

}  // namespace art
