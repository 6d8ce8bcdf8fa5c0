#include "tools/art/slot/Slot.h"

namespace art {
namespace {

constexpr Size kExpBar{88, 18};

void paintCoinBar(Canvas& canvas, Color field) {
  plaque(canvas, {12, 1.5, 132, 28}, field, 9);
  cutout(canvas, {0.5, 1, 28, 28}, {}, [](Canvas& face) { coin(face, {0, 0, 100, 100}); });
}

/// Lies over the experience bar, which shows through its window. The level's digits go on the top of the shield.
void paintLevelFrame(Canvas& canvas, Color crest) {
  const Rect window{127 - kExpBar.w, 20 - kExpBar.h / 2, kExpBar.w, kExpBar.h};
  plaque(canvas, window.inset(-4, -4.4).moved({0, 0.5}), kNavy, 13);
  canvas.blended(Blend::Erase, 1, [&] { canvas.fill(pill(window), kBlack); });
  gloss(canvas, pill(window), 0.12);

  const Path shield("M50 0 Q76 7 100 5 V52 Q100 84 50 100 Q0 84 0 52 V5 Q24 7 50 0 Z");
  const Rect box{1.5, 1, 41, 37};
  canvas.shadow(shield.placed(box), kBlack.alpha(0.5), 1.2, {0, 1});
  canvas.stroke(shield.placed(box), kBrown, 1.2);
  bevel(canvas, shield.placed(box), metal(), 0.6);
  const Path face = shield.placed(box.inset(2.2));
  canvas.outlined(face, vertical({crest.darker(0.35), crest, crest.lighter(0.15)}), kBrown.alpha(0.7), 0.5);
  canvas.innerShadow(face);
  goldStar(canvas, Rect::around({22, 26}, 15));
}

/// The beads turn on a round plate, which also carries the line of text that the game sets 35 points below the
/// middle. Whatever turns with it must look the same at every angle.
void paintBusySign(Canvas& canvas) {
  constexpr int kDots = 10;
  const Point middle = canvas.center();
  canvas.shadow(circle(middle, 82), kBlack.alpha(0.5), 4, {});
  canvas.outlined(circle(middle, 82),
                  radial({kNavy.lighter(0.15).alpha(0.94), kNavy.alpha(0.94), kNavy.darker(0.3).alpha(0.94)}), kGold,
                  2);
  canvas.stroke(circle(middle, 78.5), kGold.alpha(0.35), 1);
  // It turns anticlockwise, so the tail thins out clockwise.
  for (int dot = 0; dot < kDots; ++dot) {
    const double strength = 1 - 0.075 * dot;
    const Path bead = circle(canvas.center() + polar(17, 360.0 * dot / kDots), 4.4 * strength);
    canvas.outlined(bead, radial({kWhite, kGold, kOrange}), kBrown, 0.7);
  }
}

void addFrames(Album& album, const std::string& time, Color field, Color crest) {
  album.picture("ui/main/coin_bg" + time + ".png", {144, 30}, [field](Canvas& canvas) { paintCoinBar(canvas, field); });
  album.picture("ui/main/level_bg" + time + ".png", {132, 40},
                [crest](Canvas& canvas) { paintLevelFrame(canvas, crest); });
}

}  // namespace

void addStatusBar(Album& album) {
  addFrames(album, "", kNavy, kPurple);
  addFrames(album, "_night", kPurple.darker(0.5), kBlue.darker(0.35));
  album.picture("ui/main/shop_btn_on.png", {34, 36}, [](Canvas& canvas) {
    button(canvas, {0, 3, 34, 33}, kOrange, 9);
    icon(canvas, Rect::around({17, 18.6}, 16), Icon::Plus, kOrange);
  });
  album.picture("ui/main/exp_bg.png", kExpBar, [](Canvas& canvas) { well(canvas, canvas.bounds(), kNavy, 9); });
  album.picture("ui/main/exp_progress.png", kExpBar, [](Canvas& canvas) { bar(canvas, canvas.bounds(), kGreen); });
  album.picture("ui/main/level_digit_small.png", {110, 13},
                [](Canvas& canvas) { digitMap(canvas, "0123456789", captionStyle(kPurple)); });
  album.picture("ui/main/coin.png", {26, 26}, [](Canvas& canvas) { coin(canvas, canvas.bounds()); });
  album.picture("ui/main/load.png", {172, 172}, paintBusySign);
}

}  // namespace art
