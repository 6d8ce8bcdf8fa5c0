/*
 * Makes the pictures of two prize wheels and the small items that go with them. Each wheel has one
 * look, from which come an animated emblem, a panel, the wheel itself and a pointer, all under one
 * path stem. These are separate pictures that must fit when laid together, so sizes and centres
 * here depend on each other. Both wheels take their sector angles from the catalogue.
 */
#include "game/data/catalogue/ChestWheel.h"
#include "tools/art/map/Map.h"

namespace art {
namespace {

// With its rim of 8 the wheel reaches 110 of the 112 points between the centre and the edge of its
// picture, so a larger radius needs a larger picture in addWheel.
constexpr double kWheelRadius = 102;

/// The chest's labels are yellow and want dark sectors; the meteor's are blue and want light ones.
struct WheelLook {
  const char* name;
  Color panel;
  // One colour for each catalogue sector, in the catalogue's order, as paintWheel pairs them by
  // index.
  std::array<Color, std::size(catalogue::kChestSectors)> sectors;
  void (*emblem)(Canvas&, double phase);
};

void paintChest(Canvas& canvas, double phase) {
  // Ten rays stand 36 degrees apart, so one loop turns them just far enough to look as they did at
  // the start.
  rays(canvas, canvas.center(), canvas.bounds().w / 2, 10, kGold.lighter(0.5).alpha(0.9), 36 * phase);
  sticker(canvas, "chest", canvas.bounds().part(0.2, 0.2, 0.6, 0.6), {.degrees = 5 * swing(2 * phase)});
  sparkle(canvas, canvas.bounds().at(0.68, 0.34), canvas.bounds().w * (0.08 + 0.05 * swing(phase)));
}

void paintMeteor(Canvas& canvas, double phase) {
  canvas.within(canvas.bounds(), [&] {
    // The tail points back along the fall, which drops 0.6 for each point that it goes left.
    canvas.posed({{24, 68}, -31}, [&] {
      // From the largest to the smallest, so that each flame stays visible around the next; adding
      // the size to the phase makes them flicker out of step.
      for (const auto& [color, size] : {std::pair{kPurple, 1.0}, {0x4fc8ff, 0.8}, {kWhite, 0.55}}) {
        const double length = 86 * size + 6 * swing(phase + size);
        Path flame;
        flame.arc({}, 21 * size, 180, 360)
            .quadTo({26, -21 * size}, {length, 0})
            .quadTo({26, 21 * size}, {0, 21 * size});
        canvas.fill(flame, horizontal({color, color.alpha(0.8), color.alpha(0.1)}));
      }
      for (const double lag : {0.0, 0.33, 0.66}) {
        // Each spark runs its own loop: phase 0.5 with lag 0.66 gives age 0.16. Its size falls to
        // nothing as the age nears 1, so the jump back to the start goes unseen.
        const double age = std::fmod(phase + lag, 1);
        sparkle(canvas, {24 + 50 * age, 14 * swing(lag + 0.1)}, 8 * (1 - age));
      }
    });
    // A fifth of a turn in one loop, after which a star of five points looks the same again.
    canvas.posed({{24, 68}, -72 * phase}, [&] { goldStar(canvas, Rect::around({}, 36)); });
  });
}

void paintWheel(Canvas& canvas, const WheelLook& look) {
  constexpr int kBulbs = 18;
  const Point center = canvas.center();
  canvas.outlined(circle(center, kWheelRadius + 8), radial({kOrange, kOrange, kGold, kGold.lighter(0.3)}), kBrown, 1);
  for (size_t i = 0; i < look.sectors.size(); ++i) {
    const catalogue::ChestSector& span = catalogue::kChestSectors[i];
    // The catalogue's angles are negated to run the other way round, and the ends swap so that the
    // smaller comes first: start 30 and width 60 give -90 to -30.
    const Path wedge = sector(center, kWheelRadius, -span.start - span.width, -span.start);
    const Color color = look.sectors[i];
    canvas.clipped(wedge, [&] {
      // The whole circle is filled through the clip, so that the shading spreads from the wheel's
      // centre and not from the middle of each wedge.
      canvas.fill(circle(center, kWheelRadius), radial({color.darker(0.25), color, color.lighter(0.12)}));
    });
    canvas.stroke(wedge, kGold.darker(0.1), 1.4);
  }
  canvas.innerShadow(circle(center, kWheelRadius), kShadow, 4, {});
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    canvas.outlined(circle(center + polar(kWheelRadius + 4, 360.0 * bulb / kBulbs), 2.4), radial({kWhite, kCream}),
                    kWood, 0.6);
  }
}

/// The picture's centre lies 20 points to the right of the wheel's, and the hub must cover the latter.
void paintPointer(Canvas& canvas) {
  const Point hub = canvas.center() - Point{20, 0};
  glossy(canvas, Path("M6 -10 L34 0 6 10 Z").moved(hub), kRed);
  canvas.outlined(circle(hub, 15), metal(), kBrown, 0.8);
  gem(canvas, Rect::around(hub, 18), kRed);
  canvas.shadowAll(kShadow, 1.2, {0, 1});
}

void paintPanel(Canvas& canvas, const WheelLook& look) {
  const Rect board{0, 20, 316, 286};
  // This comes to {123, 163}. Only the wheel's shadow is painted here, so the wheel's picture has
  // to be centred on that point to lie over it.
  const Point wheel = canvas.center() + Point{-35, 10};
  panel(canvas, board, look.panel);
  canvas.clipped(rounded(board.inset(8), 9), [&] {
    rays(canvas, wheel, 230, 18, kWhite.alpha(0.22));
    sparkles(canvas, {board, 26, 4, 2}, kCream);
    canvas.shadow(circle(wheel, kWheelRadius + 9), kBlack.alpha(0.6), 5, {0, 3});
  });
  Canvas emblem({104, 104});
  // Phase 0 is the sheet's first frame, so the still emblem matches the start of the animation.
  look.emblem(emblem, 0);
  canvas.draw(emblem, {206, 18, 104, 104});
}

void addWheel(Album& album, const WheelLook& look) {
  const std::string stem = std::string("ui/chest/") + look.name;
  album.sheet(stem + ".plist", {64, 64}, 12, look.emblem);
  album.picture(stem + "_bg.png", {316, 306}, [look](Canvas& canvas) { paintPanel(canvas, look); });
  album.picture(stem + "_roulette.png", {224, 224}, [look](Canvas& canvas) { paintWheel(canvas, look); });
  album.picture(stem + "_indicator.png", {78, 38}, paintPointer);
}

}  // namespace

void addTreasures(Album& album) {
  addWheel(album, {"chest", 0x7a1c3c, {0x1c56b8, 0x1f7a2c, 0x6a24b0, 0xc01c24, 0x0c7480, 0xa01c78}, paintChest});
  addWheel(album, {"meteor", kNavy, {0xc4ecff, 0xd6f7b8, 0xfff3d2, 0xffdf60, 0xffd4ea, 0xe2d6ff}, paintMeteor});
  album.picture("ui/chest/coin.png", {14, 14}, [](Canvas& canvas) { coin(canvas, canvas.bounds()); });
  album.picture("ui/chest/exp.png", {14, 14}, [](Canvas& canvas) { goldStar(canvas, canvas.bounds()); });
  album.button({"ui/chest/collect_btn_up.png", "ui/chest/collect_btn_down.png"}, {88, 42},
               [](Canvas& canvas) { button(canvas, canvas.bounds()); });
}

}  // namespace art
