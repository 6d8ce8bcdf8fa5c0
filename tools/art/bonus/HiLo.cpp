/*
 * Paints the pictures of a high-or-low guessing game: two guess buttons, the coins and digits of
 * its ladder in a dark and a highlighted state, markers for a rung, and a scroll painting with its
 * roller. addHiLo registers them, and the helpers take the colours that tell the variants apart.
 * paintFrame and paintMarker do the same job in two ways, one tinted and see-through, the other
 * filled. Only the roller is animated, and it computes its pattern from the phase alone.
 */
#include "tools/art/bonus/Bonus.h"

namespace art {
namespace {

void addGuessButton(Album& album, const std::string& name, Color color, Icon sign) {
  const std::string stem = "ui/bonusgame/hilo_" + name;
  album.button({stem + "_btn_up.png", stem + "_btn_down.png"}, {128, 50}, [=](Canvas& canvas) {
    button(canvas, canvas.bounds(), color);
    icon(canvas, Rect::around({26, 24}, 22), sign, color);
  });
}

void addLadder(Album& album, const std::string& state, Color metalTone, const TextStyle& digits) {
  album.picture("ui/bonusgame/hilo_coin_" + state + ".png", {18, 18},
                [=](Canvas& canvas) { coin(canvas, canvas.bounds(), 0, metalTone); });
  // The strip has 16 points for each of the eleven characters of the string below, so the factor
  // and the string must change together.
  album.picture("ui/bonusgame/hilo_digit_" + state + ".png", {11 * 16, 17},
                [=](Canvas& canvas) { digitMap(canvas, "0123456789.", digits); });
}

void paintMarker(Canvas& canvas, Color color) {
  const Path shape = pill(canvas.bounds().inset(1.5));
  canvas.outlined(shape, shaded(color), metal(), 1.4);
  gloss(canvas, shape, 0.3);
}

/// Lies over the rung that it marks, so the coin and the amount show through.
void paintFrame(Canvas& canvas, Color color) {
  // The inset is half of the widest stroke, so the rim just reaches the picture's edge without
  // being cut.
  const Path ring = pill(canvas.bounds().inset(1.5));
  canvas.fill(ring, color.alpha(0.3));
  canvas.stroke(ring, metal(), 3);
  // Drawn over the wider metal stroke, this leaves 0.7 of metal showing on either side of the
  // colour.
  canvas.stroke(ring, shaded(color), 1.6);
}

void paintPainting(Canvas& canvas) {
  const Rect paper = canvas.bounds().inset(0, 7);
  canvas.fill(shaded(0x1f7a62));
  canvas.outlined(rectangle(paper), vertical({0xfff8e0, 0xf5e2b0}), metal(), 1.2);
  // The mountains reach down to y 196 but the paper of a 196-high picture ends at 189, so the clip
  // keeps them off the green border.
  canvas.clipped(rectangle(paper), [&] {
    canvas.faded(0.22, [&] {
      canvas.fill(circle({217, 44}, 20), kRed);
      mountainRange(canvas, {0, 96, paper.w, 100}, 4, 0x3a5a5a, kClear);
      sticker(canvas, "🐉", Rect::around({140, 70}, 96), {.shadow = kClear});
    });
  });
  canvas.innerShadow(rectangle(paper), kBrown.alpha(0.35), 5, {});
}

/// The roller stands at the picture's left edge, against the paper; its pattern runs round as `phase` does.
void paintRoller(Canvas& canvas, double phase) {
  const Rect roll{0.5, 12, 21, 206};
  // The knobs come first because the roll, painted next, must cover their inner ends: the upper
  // one spans y 2 to 16, and the roll begins at 12.
  for (const double y : {roll.y - 3, roll.bottom() + 3})
    glossy(canvas, rounded(Rect::around({11, y}, 15, 14), 5), kGold);
  canvas.outlined(rounded(roll, 3), horizontal({0x0f4a3c, 0x39b08e, 0x1f7a62, 0x0a3028}), kBrown, 0.5);
  for (int row = 0; row < 13; ++row) {
    // Odd rows run half a turn ahead, which staggers the pattern. The remainder brings an ornament
    // that passes the right edge back in at the left.
    const double across = std::fmod(phase + 0.5 * (row % 2), 1);
    // The cosine places the ornament as on a turning cylinder: 0 lies near the left edge, 0.5 in
    // the middle, 1 near the right. The sine below widens it from 1 at the edges to 5 in the
    // middle.
    const Point at = roll.at(0.5 - 0.42 * std::cos(across * M_PI), (row + 0.5) / 13);
    canvas.fill(ellipse(Rect::around(at, 1 + 4 * std::sin(across * M_PI), 5)), kGold);
  }
}

}  // namespace

void addHiLo(Album& album) {
  addGuessButton(album, "high", kGreen, Icon::Up);
  addGuessButton(album, "low", kBlue, Icon::Down);
  addLadder(album, "dark", 0xaab4c8, {.fill = vertical({kWhite, 0xc4cee4}), .outline = kNavy.darker(0.4)});
  addLadder(album, "highlight", kGold, {});
  album.picture("adventure/bonusgame_frame.png", {128, 28}, [](Canvas& canvas) { paintFrame(canvas, kPurple); });
  album.picture("china/bonusgame_frame.png", {116, 28}, [](Canvas& canvas) { paintMarker(canvas, kRed); });
  album.picture("china/bonusgame_canvas.jpg", {280, 196}, paintPainting);
  album.sheet("china/bonusgame_scroll.plist", {46, 242}, 6, paintRoller);
}

}  // namespace art
