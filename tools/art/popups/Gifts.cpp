/*
 * Paints the seasonal notices, their headers and the lottery scene, still pictures as well as
 * animated sheets. `addGifts` passes the album to the two groups, which register a size and a
 * painter under a file name. Sheet painters also get a phase and derive the whole pose from it,
 * keeping no state between frames. Later strokes cover earlier ones, so the order of calls in a
 * painter decides what lies in front.
 */
#include "tools/art/popups/Popups.h"

namespace art {
namespace {

constexpr Size kNotice{280, 160};

/// The game uses these in every language, so they carry a sign and no words.
void addHeader(Album& album, const std::string& name, Color color, const std::string& middle,
               const std::string& sides) {
  album.picture("ui/main/" + name + ".png", {150, 56}, [=](Canvas& canvas) {
    ribbon(canvas, {0, 10, 150, 36}, color);
    // Both small signs sit 33 points from the middle at 75, and are painted first so that the
    // larger middle sign stays in front.
    for (const double x : {42.0, 108.0}) sticker(canvas, sides, Rect::around({x, 24}, 17));
    sticker(canvas, middle, Rect::around({75, 22}, 38), kCutOut);
  });
}

void addNotices(Album& album) {
  album.picture("ui/main/christ_discount_bg.png", kNotice,
                [](Canvas& canvas) { panel(canvas, canvas.bounds(), kCream); });
  album.picture("ui/main/new_year_bg.png", kNotice, [](Canvas& canvas) {
    panel(canvas, canvas.bounds(), kCream);
    confetti(canvas, {{14, 18, 76, 126}, 22, 3});
    sticker(canvas, "🥂", Rect::around({52, 80}, 66), kCutOut);
  });
  addHeader(album, "news", kBlue, "📣", "⭐");
  addHeader(album, "new_year", kPurple, "🎉", "⭐");
  addHeader(album, "christ_sale_logo", kRed, "🎁", "⭐");
  album.picture("ui/main/christ_discount_logo.png", {56, 64}, [](Canvas& canvas) {
    badge(canvas, {2, 0, 40, 40});
    letter(canvas, "%", Rect::around({22, 20}, 20), captionStyle(kRed));
    // The pile starts at 28 while the badge reaches down to 40, so the coins cover the badge's
    // foot and must come after it.
    coinPile(canvas, {0, 28, 46, 34}, 3);
  });
  album.picture("ui/main/freecoins_popup_logo.png", {56, 64}, [](Canvas& canvas) {
    sticker(canvas, "🎬", {3, 2, 38, 38}, kCutOut);
    coinPile(canvas, {0, 28, 46, 34}, 3);
  });
  // Tall enough for three lines of gifts between the title and the buttons.
  album.picture("ui/main/reward_bg.png", {290, 200}, [](Canvas& canvas) {
    titledPanel(canvas, kCream, 22, {268, 46}, kGold.lighter(0.35));
    sticker(canvas, "🎁", Rect::around(canvas.fromBottom(42, 90), 50), kCutOut);
  });
}

// One frame of the flying sleigh. The reindeer's box moves by `-lift` and the sleigh by `+lift`,
// so they bob against each other: at a lift of 2 the reindeer is 2 points higher and the sleigh 2
// lower.
void paintSleigh(Canvas& canvas, double phase) {
  const double lift = 2 * swing(phase);
  // The cast drops the fraction, so the value changes in steps: a phase of 0.5 gives 3, and so
  // does 0.6.
  sparkles(canvas, {{96, 26, 26, 26}, 5, 3.5, static_cast<unsigned>(phase * 6)}, kGold.lighter(0.5));
  // The rein stays still while both ends bob. It is drawn first so that the reindeer and the
  // sleigh hide where it stops.
  canvas.stroke(Path("M26 34 Q48 44 68 34"), kGold, 1);
  sticker(canvas, "🦌", {3, 10 - lift, 42, 44}, {.outline = kWhite, .degrees = 6 * swing(phase)});
  canvas.posed({{0, lift}}, [&] {
    sticker(canvas, "🎁", {86, 14, 20, 20}, {.degrees = 12});
    sticker(canvas, "🎅🏼", {60, 5, 30, 32}, kCutOut);
    canvas.stroke(Path("M48 47 Q48 55 58 55 H106 M66 48 V55 M96 48 V55"), metal(), 2.2);
    // The body comes last because it hides the lower parts of the rider and the gift and the tops
    // of the runner's posts.
    glossy(canvas, Path("M52 28 Q60 28 62 35 H92 Q96 26 108 26 Q108 49 94 49 H66 Q54 49 52 28 Z"), kRed);
  });
}

void addLottery(Album& album) {
  album.sheet("ui/lottery/santas.plist", {124, 62}, 6, paintSleigh);
  // Has six steps like the sleigh's sheet and uses the same swing, so the shadow's width keeps
  // time with the bobbing.
  album.sheet("ui/lottery/santas_shadow.plist", {104, 24}, 6, [](Canvas& canvas, double phase) {
    canvas.shadow(ellipse(Rect::around(canvas.center(), 84 + 4 * swing(phase), 11)), kBlack.alpha(0.3), 3, {});
  });
  album.picture("ui/lottery/bg.png", {200, 220}, [](Canvas& canvas) {
    panel(canvas, canvas.bounds(), kPurple.darker(0.5));
    rays(canvas, canvas.fromBottom(100, 120), 90, 16, kGold.alpha(0.5));
    confetti(canvas, {{14, 14, 172, 50}, 18, 3});
  });
  album.picture("ui/lottery/gift_icon.png", {124, 124}, [](Canvas& canvas) {
    glow(canvas, canvas.bounds(), kGold);
    sticker(canvas, "🎁", canvas.bounds().inset(10), kCutOut);
  });
  album.picture("ui/lottery/gift_bg.png", {92, 92}, [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kNavy, 18); });
  album.picture("ui/lottery/off_50.png", {36, 36}, [](Canvas& canvas) {
    badge(canvas, canvas.bounds());
    letter(canvas, "-50%", canvas.bounds().inset(5, 11), captionStyle(kRed));
  });
  album.sheet("ui/lottery/effect.plist", {170, 170}, 12, [](Canvas& canvas, double phase) {
    // The glow grows from 60 to 170 points, the full width of the sheet, as the phase goes from 0
    // to 1.
    glow(canvas, Rect::around(canvas.center(), 60 + 110 * phase), kCream);
    // The gift stays opaque until phase 0.6, where 2.5 × 0.4 is 1, and then fades: at 0.8 it is
    // half there. `std::min` holds the early values, up to 2.5, at 1.
    canvas.faded(std::min(1.0, 2.5 * (1 - phase)), [&] {
      sticker(canvas, "🎁", Rect::around(canvas.center(), 104 + 20 * phase),
              {.outline = kWhite, .degrees = 9 * swing(3 * phase)});
    });
    // Twelve sparks 30 degrees apart close the circle. At phase 1 they are 78 points out with a
    // size of 7, together 85, which is half the sheet; a longer flight would need a larger sheet.
    for (int spark = 0; spark < 12; ++spark)
      sparkle(canvas, canvas.center() + polar(30 + 48 * phase, spark * 30), 7 * phase);
  });
}

}  // namespace

void addGifts(Album& album) {
  addNotices(album);
  addLottery(album);
}

}  // namespace art
