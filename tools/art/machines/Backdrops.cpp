/*
 * Paints the tank, nameplate, cabinet and map button of one slot machine, taking colours,
 * lettering and scenes from its Theme. The four functions outside the unnamed namespaces are the
 * entry points, and the others paint single layers for them. Nothing is kept between calls: layers
 * meet only on the canvas, where later paint covers earlier paint, so the order of the calls is
 * part of the picture. Sizes come from the constants in the header, and many literal coordinates
 * are fitted to them.
 */
#include "tools/art/machines/Backdrops.h"

#include "tools/art/paint/Board.h"
#include "tools/art/paint/Scene.h"

namespace art {
namespace {

/// One repeat of the cabinet's ornament: a path in a square of 100 and the size that it is laid at.
struct Pattern {
  const char* path;
  Size repeat;
  // Solid shapes are filled once in faint white; the others are drawn as lines, once light and
  // once dark.
  bool filled = false;
};

// The recipe's "pattern" must name one of these entries, because choose throws on an unknown name.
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
  // `part` counts in fractions of the rectangle, so column 3 of a repeat 20 wide starts at x = 60.
  // Counting goes on while a repeat still starts inside the cabinet: with 20 x 20 that is 16
  // columns and 18 rows, the last row running from 340 to 360, past the edge at 350.
  for (int row = 0; row * pattern.repeat.h < kCabinetSize.h; ++row) {
    for (int column = 0; column * pattern.repeat.w < kCabinetSize.w; ++column) {
      all.add(repeat.placed(Rect{0, 0, pattern.repeat.w, pattern.repeat.h}.part(column, row, 1, 1)));
    }
  }
  if (pattern.filled) {
    canvas.fill(all, kWhite.alpha(0.1));
  } else {
    // The light copy lies 0.8 lower and goes first, so that it peeps out below the dark line and
    // the ornament looks engraved.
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
  // The colour at the top and bottom of a reel. Dark reels simply darken, while light ones also
  // take on some of the cabinet's colour.
  const Color curve = theme.hasDarkReels() ? reel.darker(0.55) : reel.mix(theme.cabinet, 0.42).darker(0.1);
  const Brush drum(Brush::Kind::Vertical,
                   {{0, curve}, {0.2, reel}, {0.5, reel.lighter(0.12)}, {0.8, reel}, {1, curve}});
  const int reels = theme.machine.layout->reels;
  for (int i = 0; i < reels; ++i) {
    // The factor 1.0 keeps the division out of whole numbers, where i / reels would be 0 for all
    // strips. With 5 reels, strip 1 runs from 0.2 to 0.4 of the board.
    const Path strip = rectangle(board.part(1.0 * i / reels, 0, 1.0 / reels, 1));
    canvas.fill(strip, drum);
    canvas.innerShadow(strip, theme.cabinet.darker(0.5).alpha(0.45), 4, {});
  }
  // Dividers stand only between reels, hence the start at 1. They wait until all strips are
  // filled, or the strip to the right would cover half of each.
  for (int i = 1; i < reels; ++i) {
    const Rect divider = Rect::around(board.at(1.0 * i / reels, 0.5), 1.2, board.h);
    canvas.outlined(rectangle(divider), metal(theme.trim), theme.trim.darker(0.6), 0.4);
  }
  canvas.innerShadow(rectangle(board), kBlack.alpha(0.55), 3, {0, 1});
}

void paintReelFrame(Canvas& canvas, Rect board, const Theme& theme) {
  // Negative insets grow the board by 4 at the sides and by 7 above and below; the lamps sit in
  // those wider bands, 3.6 from the board.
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
      // The half step centres each lamp in its share of the width: lamp 10 of 21 stands at exactly
      // 0.5. As the count is odd, both ends of a row get the cream colour.
      const Point lamp{board.at((i + 0.5) / kLamps, 0).x, y};
      const Color color = i % 2 ? theme.cabinet.lighter(0.25) : kCream;
      canvas.outlined(circle(lamp, 1.7), radial({kWhite, color}), theme.trim.darker(0.5), 0.45);
    }
  }
  canvas.stroke(rectangle(board), theme.trim.darker(0.7), 1.2);
}

}  // namespace

namespace {

/// The tank's floor in its picture, from the top; the fish never swim below it.
constexpr double kFloor = 104;
/// The machine's scene stands this much higher than in its own picture, so that the floor hides none of its feet.
constexpr double kSceneLift = 14;

/// The machine's landscape is the back wall of the tank, and the water lies over all of it.
void paintWater(Canvas& canvas, const Theme& theme) {
  const Rect tank = canvas.bounds();
  // The scene is painted on a canvas of its own so that it can be shifted as a whole. Lifted by
  // 14, it ends at y = 116 of 130, and the sand painted later from about 104 downwards covers the
  // gap.
  Canvas wall(kTankSize);
  wall.fill(theme.sky);
  paintScene(wall, theme.table["tank"]);
  canvas.draw(wall, tank.moved({0, -kSceneLift}));

  const Color deep = 0x0a3a8a;
  const Color water = 0x1a8ad8;
  canvas.fill(vertical({deep.alpha(0.66), water.alpha(0.42), water.alpha(0.32), Color(0x30c0e0).alpha(0.45)}));
  canvas.blended(Blend::Add, 0.5, [&] { rays(canvas, {150, -40}, 200, 16, kWhite.alpha(0.15), 6); });
  // Light from the surface plays over the back wall in bright ripples.
  Scatter scatter(static_cast<unsigned>(theme.machine.id));
  for (int ripple = 0; ripple < 26; ++ripple) {
    const Point at{scatter.between(0, tank.w), scatter.between(40, kFloor)};
    const double width = scatter.between(8, 18);
    // The curve rises half as far as its control point, so a ripple is only 1.25 high.
    canvas.stroke(Path().moveTo(at).quadTo(at + Point{width / 2, -2.5}, at + Point{width, 0}),
                  kWhite.alpha(scatter.between(0.1, 0.22)), 0.8);
  }
  // The lid of the tank throws its shade into the top of the water, where the buffs' white labels stand.
  canvas.fill(rectangle({0, 0, tank.w, 46}), vertical({kNavy.darker(0.4).alpha(0.7), kNavy.alpha(0)}));
  const Path surface = rollingLand({0, 2, tank.w, 6}, 2.5, 9, 3);
  canvas.fill(surface, vertical({kWhite.alpha(0.32), kWhite.alpha(0.06)}));
  // The line starts at -1 and is 2 wider than the tank, which keeps the strokes of its short sides
  // outside the picture.
  canvas.stroke(rectangle({-1, 0, tank.w + 2, 1.4}), kNavy.darker(0.6), 2);
}

void paintFloor(Canvas& canvas, const Theme& theme) {
  const Rect tank = canvas.bounds();
  const Rect floor{0, kFloor, tank.w, tank.h - kFloor};
  const Color sand = 0xe8c888;
  canvas.fill(rollingLand(floor, 4, 5, static_cast<unsigned>(theme.machine.id)),
              vertical({sand.lighter(0.25), sand, sand.darker(0.2)}));
  specks(canvas, {floor.inset(0, 3), 70, 1.3, 7}, sand.darker(0.45).alpha(0.6));
  // The remainder by 7 varies the sizes without a random draw: 15, 18, 18 and 16 from left to
  // right.
  for (const double x : {24.0, 48.0, 272.0, 298.0}) rock(canvas, {x, tank.h - 3}, 12 + std::fmod(x, 7), 0x8a94b0);
  // Only the outermost two clumps are 62 high; the inner two stay at 40, and the middle of the
  // tank is left open.
  for (const double x : {6.0, 30.0, 290.0, 314.0})
    grass(canvas, {x, tank.h + 3}, x < 20 || x > 300 ? 62 : 40, 0x1fb56a);
  // The area ends at y = 98, a little above the floor.
  bubbles(canvas, {{0, 10, tank.w, kFloor - 16}, 12, 3.2, static_cast<unsigned>(theme.machine.id)});
}

}  // namespace

void paintTank(Canvas& canvas, const Theme& theme) {
  paintWater(canvas, theme);
  paintFloor(canvas, theme);
  // The shadow comes last so that it darkens the edges of water and sand alike.
  canvas.innerShadow(rectangle(canvas.bounds()), kNavy.alpha(0.5), 6, {});
}

void paintNameplate(Canvas& canvas, const Theme& theme) {
  const Rect plate = Rect::around(canvas.center(), kNameplateSize.w - 8, kNameplateSize.h - 6);
  const Path shape = rounded(plate, 5);
  canvas.shadow(shape, kBlack.alpha(0.55), 2, {0, 1.2});
  canvas.stroke(shape, theme.trim.darker(0.6), 2.4);
  canvas.outlined(shape, vertical({theme.cabinet.lighter(0.2), theme.cabinet.darker(0.35)}), metal(theme.trim), 1.2);
  canvas.innerShadow(shape, kBlack.alpha(0.4), 2, {0, 1});
  for (const double x : {plate.x + 5, plate.right() - 5}) {
    canvas.outlined(circle({x, plate.center().y}, 1.5), radial({kWhite, theme.trim}), theme.trim.darker(0.6), 0.4);
  }
  // The studs reach 6.5 into the plate, so an inset of 9 keeps the title clear of them.
  letter(canvas, theme.title, plate.inset(9, 1.4),
         {.font = theme.font, .outline = theme.cabinet.darker(0.7), .outlineWidth = 0.11});
}

void paintCabinet(Canvas& canvas, const Theme& theme) {
  const Color color = theme.cabinet;
  // kBoard has its y growing upwards, so its bottom() is the height of the board's upper edge. A
  // board with y 100 and height 200 would start at 350 - 300 = 50 from the top of the picture.
  const Rect board{kBoard.x, kCabinetSize.h - kBoard.bottom(), kBoard.w, kBoard.h};
  canvas.fill(vertical({color.lighter(0.06), color, color, color.darker(0.1), color.darker(0.35)}));
  paintPattern(canvas, theme);
  vignette(canvas, color.darker(0.7).alpha(0.6));
  paintRail(canvas, {-2, 0.5, kCabinetSize.w + 4, 4}, theme.trim);
  // The frame's shape covers the board as well, so it must be painted before the reels.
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
  // The emblem is not clipped to the window, so it may overlap the rim. Its box ends at y = 52,
  // just where the title's plate begins.
  sticker(canvas, theme.table["emblem"].text(), Rect::around({36, 29}, 46, 46), {.outline = kWhite, .outlineWidth = 1});

  const Rect plate{2, 52, 68, 15};
  canvas.shadow(pill(plate), kShadow, 1.5);
  canvas.stroke(pill(plate), kBrown, 3.2);
  canvas.outlined(pill(plate), shaded(theme.cabinet), metal(), 1.1);
  letter(canvas, theme.title, plate.inset(3, 1.5), captionStyle(theme.cabinet));
}

}  // namespace art
