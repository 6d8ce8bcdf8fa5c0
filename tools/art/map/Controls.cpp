/*
 * Registers and paints the controls around the world map: bonus corner, corner buttons, stars,
 * arrows, news bubble, helicopter, fireworks and the panel for a new world. addMapControls is the
 * entry point; it calls two helpers once for each colour set and hands the other painters straight
 * to the album. Still pictures take just a canvas, while the two animated sheets also take a
 * phase, and their motion is built so that the end of the phase leads back to its start.
 */
#include "tools/art/map/Map.h"
#include "tools/art/map/Props.h"

namespace art {
namespace {

constexpr Size kBonusSize{112, 42};
constexpr Size kCornerButton{44, 44};
constexpr Color kDusk = 0x5a3cc0;

/// Its title is dark and its amount yellow, so the amount has a field of its own.
void paintCollectButton(Canvas& canvas, Color field) {
  const Path plate = rounded({1, 3, 110, 36}, 11);
  canvas.shadow(plate, kBlack.alpha(0.5), 1, {0, 1});
  canvas.stroke(plate, kBrown, 1.2);
  bevel(canvas, plate, vertical({0xfffbe0, 0xffeb9a, kGold, kOrange}));
  well(canvas, {24, 17.6, 83, 17.6}, field, 8);
}

// `time` is a suffix in the file names, which keeps the colour sets apart. The lambdas copy their
// colours, since the parameters are gone once this returns.
void addBonusCorner(Album& album, const std::string& time, Color field, Color timer) {
  const std::string collect = "ui/map/collect_btn" + time;
  album.button({collect + "_on.png", collect + "_off.png"}, kBonusSize,
               [field](Canvas& canvas) { paintCollectButton(canvas, field); });
  album.picture("ui/map/bonus_time_bg" + time + ".png", kBonusSize, [timer](Canvas& canvas) {
    plaque(canvas, {0, 4, 112, 35}, timer, 11);
  });
}

void addCornerButtons(Album& album, const std::string& time, Color plain, Color gift) {
  album.picture("ui/main/menu_setting" + time + ".png", kCornerButton,
                [plain](Canvas& canvas) { iconButton(canvas, canvas.bounds().inset(1), plain, Icon::Gear); });
  album.picture("ui/main/menu_ranking" + time + ".png", kCornerButton,
                [plain](Canvas& canvas) { iconButton(canvas, canvas.bounds().inset(1), plain, "🏆"); });
  album.picture("ui/main/menu_freecoin" + time + ".png", kCornerButton, [gift](Canvas& canvas) {
    iconButton(canvas, canvas.bounds().inset(1), gift, Icon::Play);
    // Drawn after the button, so that the coin lies over its lower right corner, right up to the
    // edge of the picture.
    coin(canvas, {25, 24, 19, 19});
  });
}

void paintBonusCoins(Canvas& canvas) {
  coin(canvas, {5, 1, 20, 20});
  // The larger coin comes second and covers part of the one behind it.
  coin(canvas, {0.5, 10, 25, 25});
  sparkle(canvas, {21, 13}, 4.5);
}

void paintArrow(Canvas& canvas, Color color) {
  // The path is stretched to the canvas, so one drawing serves arrows of different sizes. The
  // inset leaves room for the white outline added around it.
  glossy(canvas, Path("M28 0 H72 V42 H100 L50 100 0 42 H28 Z").placed(canvas.bounds().inset(2.5)), color);
  canvas.outlineAll(kWhite, 0.9);
}

void paintLitStar(Canvas& canvas) {
  // A star standing on two tips reaches 6 above its centre but only about 4.9 below, so it is
  // moved down by 0.5 to look centred.
  const Path shape = star(canvas.center() + Point{0, 0.5}, 6, 5, 0.54);
  canvas.outlined(shape, vertical({0xfffbc8, 0xffe030, 0xffa810}), 0x7a3404, 0.7);
  gloss(canvas, shape, 0.4);
}

void paintUnlitStar(Canvas& canvas) {
  const Path shape = star(canvas.center() + Point{0, 0.5}, 5.8);
  canvas.outlined(shape, vertical({0xe4eaf6, 0x97a2c0}), 0x4a5478, 0.8);
  canvas.innerShadow(shape, kNavy.alpha(0.3), 0.8, {0, -0.8});
}

void paintNewsBubble(Canvas& canvas) {
  const Path speech = rounded({2, 2, 32, 24}, 9).add(Path("M15 25 L25 25 24 32 Z"));
  canvas.outlined(speech, vertical({kWhite, kCream}), kBrown, 0.9);
  sticker(canvas, "📰", {7, 5, 20, 18}, {.outline = kNavy, .outlineWidth = 0.4});
  // The shadow is cast before the alert badge is added, so it belongs to the bubble and newspaper
  // only.
  canvas.shadowAll(kShadow, 0.8, {0, 0.8});
  iconButton(canvas, {24, 0, 16, 16}, kRed, Icon::Alert);
}

void paintHelicopter(Canvas& canvas, double phase) {
  canvas.posed({{0, 0.7 * swing(phase)}}, [&] {
    canvas.stroke(Path("M17 30 L16 35 M29 30 L30 35 M8 33 Q9 35.5 12 35.5 H36 M23 6 V12"), 0x394058, 1.5);
    glossy(canvas, Path("M32 16 L49 17 52 10 55 10 54 22 32 26 Z"), kRed);
    const Path cabin("M7 23 C7 14 15 11 23 11 C33 11 38 16 38 22 C38 28 32 31 22 31 C13 31 7 29 7 23 Z");
    glossy(canvas, cabin, kRed);
    // The clip lets the stripe and the windscreen be simple shapes that end at the cabin's curved
    // edge.
    canvas.clipped(cabin, [&] {
      canvas.fill(rectangle({0, 24.5, 40, 2.2}), kCream);
      canvas.outlined(rounded({3, 9, 18, 13.5}, 4), diagonal({kWhite, 0x8fe0ff, kBlue}), kRed.darker(0.5), 0.6);
    });
    canvas.outlined(rounded({24.5, 15.5, 7, 6.5}, 2), diagonal({kWhite, kBlue}), kRed.darker(0.5), 0.6);

    canvas.fill(ellipse(Rect::around({23, 6}, 44, 6)), kWhite.alpha(0.45));
    // A half turn per phase is enough, because a bar through its centre then looks the same again.
    const Point tip = polar(1, 180 * phase + 20);
    // The main rotor is seen almost from the side, so its circle is squeezed to 21 by 2.4. The
    // tail rotor below uses the same angle unsqueezed.
    const Point blade{21 * tip.x, 2.4 * tip.y};
    canvas.stroke(polyline({Point{23, 6} - blade, Point{23, 6} + blade}), 0x394058, 1.7);
    canvas.fill(circle({23, 6}, 1.9), shaded(kGold));
    canvas.fill(circle({53, 15}, 5.5), kWhite.alpha(0.45));
    canvas.stroke(polyline({Point{53, 15} - tip * 5, Point{53, 15} + tip * 5}), 0x394058, 1.1);
  });
}

void paintBurst(Canvas& canvas, Point center, double radius, Color color, double age) {
  constexpr int kSparks = 16;
  // The burst shoots out fast and then slows: at an age of 0.5 it has already covered 0.875 of its
  // radius.
  const double reach = radius * (1 - std::pow(1 - age, 3));
  // The sparks sink with the square of the age, by 1.25 at half time and 5 at the end.
  const Point sag{0, 5 * age * age};
  // Full strength lasts until an age of about 0.62, then fades to nothing at 1. The jump back to
  // the start therefore goes unseen.
  canvas.faded(std::min(1.0, 2.6 * (1 - age)), [&] {
    glow(canvas, Rect::around(center, radius * 1.8), color.alpha(0.55 * (1 - age)));
    for (int spark = 0; spark < kSparks; ++spark) {
      // Every other spark flies only 0.72 as far, which gives an inner and an outer ring.
      const Point way = polar(reach * (spark % 2 ? 1 : 0.72), 360.0 * spark / kSparks);
      // The inner end of a streak moves from 0.3 to 0.8 of the way, so the streaks shorten as they
      // age.
      canvas.stroke(polyline({center + way * (0.3 + 0.5 * age), center + way + sag}), color, 1.6);
      sparkle(canvas, center + way + sag, 3, color.lighter(0.75));
    }
  });
}

void paintFireworks(Canvas& canvas, double phase) {
  paintBurst(canvas, {34, 38}, 28, kPink, phase);
  // The remainder wraps the shifted ages back below 1. At a phase of 0.5 the three bursts are at
  // 0.5, 0.16 and 0.83, so they go off in turn.
  paintBurst(canvas, {90, 42}, 26, 0x4fe0ff, std::fmod(phase + 0.66, 1));
  paintBurst(canvas, {62, 28}, 24, kGold, std::fmod(phase + 0.33, 1));
}

void paintHorizon(Canvas& canvas, Rect view) {
  canvas.fill(rectangle(view), vertical({0x3f9cf0, 0xbfe9ff, 0xffe9b8, 0xffe9b8}));
  sun(canvas, view.at(0.7, 0.45), 11);
  cloud(canvas, view.at(0.14, 0.3), 54);
  cloud(canvas, view.at(0.5, 0.26), 36);
  mountainRange(canvas, view.part(0.55, 0.36, 0.42, 0.3), 3, 0x7f8cc0);
  // The water starts at 0.64 of the height and the mountains end at 0.66, so it covers their feet.
  water(canvas, view.part(0, 0.64, 1, 0.36), 0x1a9be0);
  canvas.outlined(ellipse(view.part(0.52, 0.62, 0.52, 0.13)), shaded(0x7fcf45), 0xfbe6a6, 2);
  standing(canvas, "castle", view.at(0.8, 0.7), 44);
  palm(canvas, view.at(0.62, 0.71), 32, -0.15);
  palm(canvas, view.at(0.94, 0.71), 36);
  sticker(canvas, "balloon", Rect::around(view.at(0.88, 0.25), 28));
  paintProp(canvas, {"galleon", view.at(0.28, 0.92), 74, {}, {"afloat"}});
}

void paintNewWorldPanel(Canvas& canvas) {
  panel(canvas, {2, 18, 306, 234}, kCream);
  const Rect view{16, 34, 278, 142};
  const Path window = rounded(view, 9);
  canvas.clipped(window, [&] { paintHorizon(canvas, view); });
  canvas.innerShadow(window);
  canvas.stroke(window, kWood, 1.4);
  // Comes last because it hangs down to y = 52, over the top of the picture that starts at 34.
  ribbon(canvas, {33, 2, 244, 50});
}

}  // namespace

void addMapControls(Album& album) {
  addBonusCorner(album, "", kGreen.darker(0.35), kNavy);
  addBonusCorner(album, "_night", kDusk.darker(0.2), kDusk.darker(0.4));
  addCornerButtons(album, "", kBlue, kGreen);
  addCornerButtons(album, "_night", kDusk, kTeal.darker(0.2));
  album.picture("ui/map/bonus_coin.png", {27, 37}, paintBonusCoins);

  album.picture("ui/map/star_active.png", {14, 14}, paintLitStar);
  album.picture("ui/map/star_inactive.png", {14, 14}, paintUnlitStar);
  album.picture("ui/map/arrow.png", {26, 24}, [](Canvas& canvas) { paintArrow(canvas, kRed); });
  // A pixel size of its own, 4 taller than the other arrow, which stretches the same shape.
  album.picture("ui/map/next_map_arrow.png", {26, 28}, [](Canvas& canvas) { paintArrow(canvas, kGreen); });
  album.picture("ui/map/here_bg.png", {76, 25}, [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kNavy, 8); });

  album.picture("ui/main/news_btn_up.png", {40, 35}, paintNewsBubble);
  album.sheet("ui/main/helicopter.plist", {60, 38}, 6, paintHelicopter);
  album.sheet("ui/map/fireworks.plist", {124, 124}, 15, paintFireworks);
  album.picture("ui/main/new_world_bg.png", {310, 252}, paintNewWorldPanel);
}

}  // namespace art
