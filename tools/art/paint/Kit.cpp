/*
 * Paints the shared interface pieces as layers of fills, strokes and shadows, from back to front.
 * Framed pieces start with `goldRim`, which paints the shadow and the metal and returns the inner
 * plate for the caller to fill. Signs and emoji are laid over a `button`. Icons, coins, stars and
 * gems are drawn in a space of 100 by 100 that `within` maps onto the box, so their numbers are
 * shares of it rather than points.
 */
#include "tools/art/paint/Kit.h"

#include "tools/art/paint/Effects.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Sticker.h"

namespace art {
namespace {

/// A rounded box whose corners stay concentric as it is inset.
struct Plate {
  Rect box;
  double radius;

  // The radius shrinks with the box, so 14 inset by 3 becomes 11; the floor of 1 keeps it from
  // reaching zero or below.
  Plate inset(double margin) const { return {box.inset(margin), std::max(1.0, radius - margin)}; }
  Path path() const { return rounded(box, radius); }
};

/// Paints a shadow and a gold rim of the given width, and returns what the rim encloses.
Plate goldRim(Canvas& canvas, Rect box, double radius, double width) {
  const double drop = std::min(width * 0.45, 1.5);
  // Insetting by `drop` and then raising by 0.7 of it leaves 0.3 `drop` free above and 1.7 below,
  // where the shadow falls.
  const Plate outer{box.inset(drop).moved({0, -drop * 0.7}), radius};
  canvas.shadow(outer.path(), kBlack.alpha(0.5), drop * 0.8, {0, drop * 0.8});
  canvas.fill(outer.path(), kBrown.lighter(0.06));
  bevel(canvas, outer.inset(0.6).path(), metal(), width * 0.25);
  // The extra 0.6 is the dark line left around the metal by the inset above.
  const Plate inner = outer.inset(width + 0.6);
  canvas.stroke(inner.path(), kBrown.alpha(0.75), 1);
  return inner;
}

Path gearOutline() {
  Path teeth;
  // Eight teeth run from 31 to 40 units off the centre. They don't touch the circle of 25 here,
  // but a stroke 21 wide reaches out to 35.5 and joins them.
  for (int angle = 0; angle < 360; angle += 45) teeth.add(polyline({{50, 19}, {50, 10}}).rotated(angle, {50, 50}));
  return teeth.add(circle({50, 50}, 25));
}

/// The centre line of a sign, in a square of 100.
Path iconLine(Icon sign) {
  const Path chevron("M36 16 L70 50 36 84");
  switch (sign) {
    case Icon::Plus: return Path("M50 16 V84 M16 50 H84");
    case Icon::Minus: return Path("M16 50 H84");
    case Icon::Cross: return Path("M23 23 L77 77 M77 23 L23 77");
    case Icon::Check: return Path("M16 54 L40 78 84 24");
    case Icon::Left: return chevron.mirrored(50);
    case Icon::Right: return chevron;
    case Icon::Up: return chevron.rotated(-90, {50, 50});
    case Icon::Down: return chevron.rotated(90, {50, 50});
    // The inner triangle covers the hole that the stroke leaves: the outer one has an inscribed
    // radius of about 17, and a stroke 21 wide reaches 10.5 inwards.
    case Icon::Play: return Path("M32 20 L82 50 32 80 Z M42 40 L60 50 42 60 Z");
    case Icon::Menu: return Path("M18 19 H82 M18 50 H82 M18 81 H82");
    // The stub of 0.1 gives the stroke some length to widen into a dot.
    case Icon::Question: return Path("M28 30 C28 2 74 2 74 29 C74 46 50 44 50 60 M50 90 V90.1");
    case Icon::Alert: return Path("M50 12 V58 M50 89 V89.1");
    case Icon::Info: return Path("M50 11 V11.1 M50 42 V88");
    case Icon::Home: return Path("M12 48 L50 14 88 48 M27 44 V84 H31 V52 H69 V84 H73 V44 L50 30 Z");
    case Icon::Gear: return gearOutline();
  }
  return {};
}

Rect roundFace(Rect box, double share) {
  const double side = box.shortSide();
  // The centre is raised because the rim of a button sits above the middle of its box: by 0.75 for
  // a side of 30, and by 1 from 40 upwards.
  return Rect::around(box.center() - Point{0, std::min(side * 0.025, 1.0)}, side * share);
}

}  // namespace

void panel(Canvas& canvas, Rect box, Color color, double radius) {
  // A short side of 80 gives a rim of 3.2; below 62.5 it stays at 2.5 and above 112.5 at 4.5.
  const Plate face = goldRim(canvas, box, radius, std::clamp(box.shortSide() * 0.04, 2.5, 4.5));
  // Green contributes most to perceived brightness, so it alone decides between the light and the
  // dark treatment.
  const bool light = color.g > 0.75;
  canvas.fill(face.path(), vertical({color.lighter(0.08), color, color.darker(light ? 0.06 : 0.3)}));
  canvas.clipped(face.path(), [&] {
    const Color sheen = light ? kWhite : color.mix(kWhite, 0.3).darker(0.05);
    // The glow is centred a tenth of the way down and reaches past the face on three sides, hence
    // the clip.
    glow(canvas, face.box.part(-0.2, -0.45, 1.4, 1.1), sheen.alpha(0.55));
    rays(canvas, face.box.at(0.5, 0), std::max(face.box.w, face.box.h), 28, kWhite.alpha(light ? 0.3 : 0.05));
  });
  canvas.innerShadow(face.path(), color.darker(0.7).alpha(light ? 0.35 : 0.8), 4, {0, 1});
  canvas.stroke(face.inset(3).path(), (light ? kWood : kGold).alpha(0.28), 0.6);
}

void card(Canvas& canvas, Rect box, Color color, double radius) {
  const Path face = rounded(box.inset(1.2).moved({0, -0.5}), radius);
  canvas.shadow(face, kShadow, 0.8, {0, 0.9});
  // The fill comes after the stroke and hides its inner half, leaving a line of 0.5 outside the
  // face.
  canvas.stroke(face, color.darker(0.45), 1);
  canvas.fill(face, vertical({color.lighter(0.18), color, color.darker(0.1)}));
  canvas.innerShadow(face, kWhite.alpha(0.45), 0.5, {0, 1});
}

void well(Canvas& canvas, Rect box, Color color, double radius) {
  // The hollow stops 0.7 short of the box so that the pale copy below it shows as a lit lower lip.
  const Path hollow = rounded({box.x, box.y, box.w, box.h - 0.7}, radius);
  canvas.fill(hollow.moved({0, 0.7}), kWhite.alpha(0.28));
  canvas.fill(hollow, vertical({color.darker(0.15), color.lighter(0.04)}));
  canvas.innerShadow(hollow, color.darker(0.8).alpha(0.55), 2, {0, 1.2});
}

void plaque(Canvas& canvas, Rect box, Color color, double radius) {
  const Path face = goldRim(canvas, box, radius, 1.6).path();
  canvas.fill(face, vertical({color.darker(0.6), color}));
  canvas.innerShadow(face, kBlack.alpha(0.55), 2, {0, 1.2});
}

void bar(Canvas& canvas, Rect box, Color color) {
  canvas.fill(pill(box), shaded(color));
  // The shine starts a quarter of the height in from either end, clear of the round caps: a bar of
  // 40 by 8 gets a shine 36 wide.
  const Rect shine{box.x + box.h * 0.25, box.y + box.h * 0.1, box.w - box.h * 0.5, box.h * 0.36};
  canvas.fill(pill(shine), vertical({kWhite.alpha(0.75), kWhite.alpha(0.15)}));
}

void ribbon(Canvas& canvas, Rect box, Color color) {
  box = box.inset(1);
  const Path tail("M17 28 L0 32 L6 64 L1 98 L17 92 Z");
  const Path fold("M10 78 L17 92 V70 Z");
  // Tails, folds and band must be painted in this order, as each overlaps the one before.
  for (const Path& side : {tail, tail.mirrored(50)}) {
    canvas.outlined(side.placed(box), shaded(color.darker(0.22)), color.darker(0.65), 0.8);
  }
  for (const Path& side : {fold, fold.mirrored(50)}) canvas.fill(side.placed(box), color.darker(0.62));
  const Path band = Path("M10 8 Q50 -8 90 8 V80 Q50 66 10 80 Z").placed(box);
  canvas.shadow(band, kShadow, 1.5, {0, 1.5});
  canvas.outlined(band, shaded(color), color.darker(0.65), 0.8);
  gloss(canvas, band, 0.22);
  canvas.clipped(band, [&] {
    canvas.stroke(Path("M10 14 Q50 -2 90 14 M10 74 Q50 60 90 74").placed(box), kGold.lighter(0.3), box.h * 0.028);
  });
}

void badge(Canvas& canvas, Rect box, Color color) {
  const double radius = box.shortSide() / 2 - 0.8;
  canvas.outlined(star(box.center(), radius, 14, 0.84), metal(), kBrown, 0.7);
  const Path face = circle(box.center(), radius * 0.74);
  canvas.outlined(face, shaded(color), color.darker(0.5), 0.4);
  gloss(canvas, face, 0.35);
}

void button(Canvas& canvas, Rect box, Color color, double radius) {
  // The cap turns the default of 1000 into a pill: a button 40 high gets a radius of 20.
  radius = std::min(radius, box.shortSide() / 2);
  const Plate face = goldRim(canvas, box, radius, std::clamp(box.shortSide() * 0.055, 1.2, 3.0));
  const double height = face.box.shortSide();
  canvas.fill(face.path(), vertical({color.lighter(0.3), color, color.darker(0.2)}));
  // This glow is centred near the bottom edge, at 0.95 of the height; the clip cuts off the part
  // below the face.
  canvas.clipped(face.path(),
                 [&] { glow(canvas, face.box.part(0.05, 0.55, 0.9, 0.8), color.lighter(0.45).alpha(0.6)); });
  canvas.innerShadow(face.path(), color.darker(0.55).alpha(0.7), height * 0.07, {0, -height * 0.05});
  const Plate shine = face.inset(height * 0.06);
  gloss(canvas, shine.path(), 0.62);
}

void captionedButton(Canvas& canvas, Rect box, Color color, const std::string& caption) {
  button(canvas, box, color);
  // The side margin follows the height because the round ends do: a button of 120 by 40 leaves 92
  // by 20.8 for the caption.
  letter(canvas, caption, box.inset(box.h * 0.35, box.h * 0.24).moved({0, -0.3}), captionStyle(color));
}

void icon(Canvas& canvas, Rect box, Icon sign, Color ground) {
  const Path line = iconLine(sign);
  // The bars of the menu lie 31 apart. With 16 their backing is 29 wide and leaves gaps; 21 would
  // make it 34 and merge them.
  const double weight = sign == Icon::Menu ? 16 : 21;
  canvas.within(box.fit({1, 1}), [&] {
    // The backing shows 6.5 units on each side of the white line, and the lowered copy adds 5 more
    // beneath.
    for (const double drop : {5, 0}) canvas.stroke(line.moved({0, drop}), ground.darker(0.55), weight + 13);
    canvas.stroke(line, vertical({kWhite, kWhite, ground.lighter(0.75)}), weight);
  });
}

void iconButton(Canvas& canvas, Rect box, Color color, Icon sign) {
  button(canvas, box.fit({1, 1}), color);
  icon(canvas, roundFace(box, 0.46), sign, color);
}

void iconButton(Canvas& canvas, Rect box, Color color, const std::string& emoji) {
  button(canvas, box.fit({1, 1}), color);
  sticker(canvas, emoji, roundFace(box, 0.58), {.outline = color.darker(0.6), .outlineWidth = 0.6});
}

void coin(Canvas& canvas, Rect box, double turn, Color tone) {
  const double facing = std::cos(turn * M_PI);
  // The floor keeps a coin seen edge-on 5.52 units wide instead of letting it vanish.
  const double width = std::max(0.06, std::abs(facing)) * 92;
  // The sign follows the side that faces the viewer, so the visible edge changes sides halfway: a
  // `turn` of 0.25 gives about 4.24, and 0.75 gives -4.24.
  const double thickness = std::copysign(std::sin(turn * M_PI) * 6, facing);
  canvas.within(box.fit({1, 1}), [&] {
    const auto disc = [&](double shift) { return ellipse(Rect::around({50 + shift, 50}, width, 92)); };
    const Path edge =
        disc(thickness).add(disc(-thickness)).add(rectangle(Rect::around({50, 50}, 2 * std::abs(thickness), 92)));
    canvas.outlined(edge, vertical({tone.darker(0.1), tone.darker(0.35)}), tone.darker(0.58), 3.5);
    // Drawing inside the bounds of the narrowed disc squeezes the ring and the star along with it,
    // as a turned face needs.
    canvas.within(disc(-thickness).bounds(), [&] {
      canvas.fill(circle({50, 50}, 50), diagonal({tone.lighter(0.9), tone.lighter(0.15), tone.darker(0.25)}));
      canvas.outlined(circle({50, 50}, 36), diagonal({tone.darker(0.16), tone.lighter(0.2)}),
                      diagonal({tone.darker(0.45), tone.darker(0.2), tone.lighter(0.8)}), 3);
      // The darker star, offset down and to the right, remains visible as the shadow of the one
      // painted next.
      canvas.outlined(star({51, 55}, 26), tone.darker(0.35), tone.darker(0.35), 2.5);
      canvas.outlined(star({50, 52}, 26), vertical({tone.lighter(0.9), tone.lighter(0.3)}), tone.lighter(0.55), 1.5);
      canvas.stroke(Path().arc({50, 50}, 44.5, 295, 340), kWhite.alpha(0.9), 4);
    });
  });
}

void coinPile(Canvas& canvas, Rect box, int rows) {
  constexpr Point kPitch{0.66, 0.42};
  // Measured in coins: three rows need 1 + 2 * 0.66 = 2.32 across and 1.1 + 2 * 0.42 = 1.94 down.
  // The 0.1 makes room for the odd coins, which sit lower.
  const Rect heap = box.fit({1 + kPitch.x * (rows - 1), 1.1 + kPitch.y * (rows - 1)});
  const double side = heap.w / (1 + kPitch.x * (rows - 1));
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i <= row; ++i) {
      const Point at{heap.center().x + (i - row / 2.0) * kPitch.x * side,
                     heap.y + (0.5 + row * kPitch.y + (i % 2) * 0.1) * side};
      // Tilt and turn come from the indices, so a heap looks the same at every painting; the tilt
      // stays between 50 and 129 degrees.
      canvas.posed({.at = at, .degrees = 50.0 + (row * 37 + i * 53) % 80},
                   [&] { coin(canvas, Rect::around({}, side), 0.08 + (row + 2 * i) % 3 * 0.08); });
    }
  }
}

void goldStar(Canvas& canvas, Rect box, Color tone) {
  constexpr Point kCenter{50, 54};
  constexpr double kRadius = 47;
  constexpr double kWaist = 0.52;
  canvas.within(box.fit({1, 1}), [&] {
    canvas.outlined(star(kCenter, kRadius, 5, kWaist), vertical({tone.lighter(0.7), tone}), tone.darker(0.6), 4.5);
    for (int angle = 0; angle < 360; angle += 72) {
      // Shades one half of each point, from the tip clockwise to the next notch, which gives the
      // star its folded look.
      canvas.fill(polygon({kCenter, kCenter + polar(kRadius, angle), kCenter + polar(kRadius * kWaist, angle + 36)}),
                  tone.darker(0.22).alpha(0.6));
    }
  });
}

void gem(Canvas& canvas, Rect box, Color color) {
  canvas.within(box.fit({100, 88}), [&] {
    canvas.outlined(Path("M25 6 H75 L96 36 50 95 4 36 Z"), color, color.darker(0.6), 3.5);
    // The facets leave the right end of the crown and the lower left side uncovered, and there the
    // base colour shows through.
    canvas.fill(Path("M25 6 L32 36 H4 Z M50 6 L68 36 H32 Z"), color.lighter(0.62));
    canvas.fill(Path("M25 6 H50 L32 36 Z M50 6 H75 L68 36 Z"), color.lighter(0.32));
    canvas.fill(Path("M32 36 H68 L50 95 Z"), vertical({color.lighter(0.3), color}));
    canvas.fill(Path("M68 36 H96 L50 95 Z"), color.darker(0.3));
    sparkle(canvas, {28, 22}, 17);
  });
}

}  // namespace art
