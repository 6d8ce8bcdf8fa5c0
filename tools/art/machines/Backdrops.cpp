#include "tools/art/machines/Backdrops.h"

#include "tools/art/paint/Board.h"
#include "tools/art/paint/Scene.h"

namespace art {
namespace {

/// One repeat of the cabinet's ornament: a path in a square of 100 and the size that it is laid at.
struct Pattern {
  const char* path;
  Size repeat;
  bool filled = false;
};

void paintPattern(Canvas& canvas, const Theme& theme) {
  const auto pattern = choose<Pattern>(
      theme.table["pattern"],
      {{"scales", {"M0 0 C0 66 100 66 100 0 M0 100 Q42 98 50 50 Q58 98 100 100", {20, 20}}},
       {"bricks", {"M0 0 H100 M0 50 H100 M25 0 V50 M75 50 V100", {32, 24}}},
       {"planks", {"M0 0 H100 M0 50 H100 M20 0 V50 M70 50 V100 M30 22 H55 M78 76 H96 M4 72 H34", {106, 28}}},
       {"lattice", {"O50 50 50 M50 32 L68 50 50 68 32 50 Z", {20, 20}}},
       {"grid", {"M0 0 H100 M0 0 V100 O14 14 3", {20, 20}}},
       {"zigzag", {"M0 70 H25 V30 H75 V70 H100", {16, 12}}},
       {"checks", {"M0 0 H50 V50 H0 Z M50 50 H100 V100 H50 Z", {20, 20}, true}},
       {"diamonds", {"M50 0 L100 50 50 100 0 50 Z", {16, 24}, true}},
       {"stripes", {"M0 0 H50 V100 H0 Z", {20, 350}, true}},
       {"spots", {"O25 25 17 O74 66 21 O72 16 8 O22 78 10", {32, 32}, true}}});
  const Path repeat(pattern.path);
  Path all;
  for (int row = 0; row * pattern.repeat.h < kCabinetSize.h; ++row) {
    for (int column = 0; column * pattern.repeat.w < kCabinetSize.w; ++column) {
      all.add(repeat.placed(Rect{0, 0, pattern.repeat.w, pattern.repeat.h}.part(column, row, 1, 1)));
    }
  }
  if (pattern.filled) {
    canvas.fill(all, kWhite.alpha(0.1));
  } else {
    canvas.stroke(all.moved({0, 0.8}), kWhite.alpha(0.14), 0.8);
    canvas.stroke(all, kBlack.alpha(0.22), 0.9);
  }
}

void paintRail(Canvas& canvas, Rect rail, Color trim) {
  canvas.shadow(rectangle(rail), kBlack.alpha(0.55), 4, {0, 2.5});
  canvas.outlined(rectangle(rail), metal(trim), trim.darker(0.65), 0.6);
}

void paintReels(Canvas& canvas, Rect board, const Theme& theme) {
  const Color reel = theme.reel;
  const Color curve = theme.hasDarkReels() ? reel.darker(0.55) : reel.mix(theme.cabinet, 0.42).darker(0.1);
  const Brush drum(Brush::Kind::Vertical,
                   {{0, curve}, {0.2, reel}, {0.5, reel.lighter(0.12)}, {0.8, reel}, {1, curve}});
  const int reels = theme.machine.layout->reels;
  for (int i = 0; i < reels; ++i) {
    const Path strip = rectangle(board.part(1.0 * i / reels, 0, 1.0 / reels, 1));
    canvas.fill(strip, drum);
    canvas.innerShadow(strip, theme.cabinet.darker(0.5).alpha(0.45), 4, {});
  }
  for (int i = 1; i < reels; ++i) {
    const Rect divider = Rect::around(board.at(1.0 * i / reels, 0.5), 1.2, board.h);
    canvas.outlined(rectangle(divider), metal(theme.trim), theme.trim.darker(0.6), 0.4);
  }
  canvas.innerShadow(rectangle(board), kBlack.alpha(0.55), 3, {0, 1});
}

void paintReelFrame(Canvas& canvas, Rect board, const Theme& theme) {
  const Path frame = rounded(board.inset(-4, -7), 7);
  canvas.shadow(frame, kBlack.alpha(0.6), 6, {0, 2}, 1);
  canvas.stroke(frame, theme.trim.darker(0.65), 1.2);
  const Color trim = theme.trim;
  bevel(canvas, frame,
        diagonal({trim.lighter(0.5), trim.darker(0.2), trim.lighter(0.55), trim, trim.darker(0.25), trim.lighter(0.4),
                  trim.darker(0.15)}));
  constexpr int kLamps = 21;
  for (int i = 0; i < kLamps; ++i) {
    for (const double y : {board.y - 3.6, board.bottom() + 3.6}) {
      const Point lamp{board.at((i + 0.5) / kLamps, 0).x, y};
      const Color color = i % 2 ? theme.cabinet.lighter(0.25) : kCream;
      canvas.outlined(circle(lamp, 1.7), radial({kWhite, color}), theme.trim.darker(0.5), 0.45);
    }
  }
  canvas.stroke(rectangle(board), theme.trim.darker(0.7), 1.2);
}

}  // namespace

void paintTank(Canvas& canvas, const Theme& theme) {
  const Rect tank = canvas.bounds();
  canvas.fill(theme.sky);
  paintScene(canvas, theme.table["tank"]);

  const Color water = 0x5ad8ff;
  canvas.fill(vertical({water.alpha(0.16), water.alpha(0.05), water.alpha(0.08)}));
  for (const double x : {6.0, 314.0}) grass(canvas, {x, tank.h + 3}, 42, 0x1fb56a);
  bubbles(canvas, {tank.inset(6), 12, 3.2, static_cast<unsigned>(theme.machine.id)});
  const Path surface = rollingLand({0, 3, tank.w, -10}, 3.5, 7, 1);
  canvas.outlined(surface, kWhite.alpha(0.3), kWhite.alpha(0.5), 0.5);
  canvas.fill(Path("M7 0 H15 L5 100 H-3 Z M17 0 H19 L9 100 H7 Z").placed(tank),
              vertical({kWhite.alpha(0.16), kWhite.alpha(0)}));
  canvas.innerShadow(rectangle(tank), kNavy.alpha(0.5), 6, {});

  const TextStyle logo{.font = theme.font, .outline = theme.cabinet.darker(0.6), .halo = kCream, .arch = 0.14};
  Canvas title(kTankSize);
  letter(title, theme.title, {84, 6, 152, 34}, logo);
  title.shadowAll();
  canvas.draw(title, tank);
}

void paintCabinet(Canvas& canvas, const Theme& theme) {
  const Color color = theme.cabinet;
  const Rect board{kBoard.x, kCabinetSize.h - kBoard.bottom(), kBoard.w, kBoard.h};
  canvas.fill(vertical({color.lighter(0.06), color, color, color.darker(0.1), color.darker(0.35)}));
  paintPattern(canvas, theme);
  vignette(canvas, color.darker(0.7).alpha(0.6));
  paintRail(canvas, {-2, 0.5, kCabinetSize.w + 4, 4}, theme.trim);
  paintReelFrame(canvas, board, theme);
  paintReels(canvas, board, theme);
}

void paintMapIcon(Canvas& canvas, const Theme& theme) {
  const Point center{36, 33};
  const Path rim = circle(center, 28.5);
  const Path window = circle(center, 24.5);
  canvas.shadow(rim, kBlack.alpha(0.55), 3, {0, 2}, 1);
  canvas.stroke(rim, kBrown, 1.6);
  bevel(canvas, rim, metal());
  canvas.outlined(window, theme.sky, kBrown, 0.6);
  canvas.clipped(window, [&] { rays(canvas, center, 36, 12, kWhite.alpha(0.5)); });
  canvas.innerShadow(window);
  sticker(canvas, theme.table["emblem"].text(), Rect::around({36, 29}, 46, 46), {.outline = kWhite, .outlineWidth = 1});

  const Rect plate{2, 52, 68, 15};
  canvas.shadow(pill(plate), kShadow, 1.5);
  canvas.stroke(pill(plate), kBrown, 3.2);
  canvas.outlined(pill(plate), shaded(theme.cabinet), metal(), 1.1);
  letter(canvas, theme.title, plate.inset(3, 1.5), captionStyle(theme.cabinet));
}

}  // namespace art
