#include <array>
#include <span>

#include "game/data/catalogue/Machines.h"
#include "tools/art/bonus/Bonus.h"

namespace art {
namespace {

constexpr int kSectors = 15;
constexpr double kSectorDegrees = 360.0 / kSectors;
constexpr double kFaceRadius = 145;

struct Wheel {
  std::string folder;
  /// All dark, because the game writes on them in green and white.
  std::array<Color, 3> sectors;
  Color trim;
  std::string motif;
};

/// An edge between two sectors points straight up.
void paintWheel(Canvas& canvas, const Wheel& wheel) {
  const Point center = canvas.center();
  canvas.shadow(circle(center, kFaceRadius + 9), kBlack.alpha(0.5), 4, {});
  canvas.stroke(circle(center, kFaceRadius + 10), kBrown, 1.5);
  bevel(canvas, circle(center, kFaceRadius + 10), metal());
  for (int index = 0; index < kSectors; ++index) {
    canvas.fill(sector(center, kFaceRadius, index * kSectorDegrees, (index + 1) * kSectorDegrees),
                wheel.sectors[index % 3]);
  }
  canvas.fill(circle(center, kFaceRadius), radial({kWhite.alpha(0.3), kWhite.alpha(0.04), kBlack.alpha(0.12)}));
  canvas.innerShadow(circle(center, kFaceRadius), kBlack.alpha(0.7), 5, {});
  for (int index = 0; index < kSectors; ++index) {
    canvas.stroke(polyline({center, center + polar(kFaceRadius, index * kSectorDegrees)}), kGold, 1.4);
  }
  for (int lamp = 0; lamp < 2 * kSectors; ++lamp) {
    const Point at = center + polar(kFaceRadius + 5, lamp * kSectorDegrees / 2);
    canvas.outlined(circle(at, lamp % 2 ? 2.2 : 3.2), radial({kWhite, lamp % 2 ? wheel.trim : kCream}), kBrown, 0.6);
  }
}

/// Lies over the sector that leads to the next level, under its red text; the wheel's centre is at the middle of the
/// left edge. It is a beam along the sector's middle rather than the whole sector, because near the hub the amounts
/// of the neighbouring sectors reach over the sector's edges.
void paintClimbSector(Canvas& canvas) {
  constexpr double kStart = 66;
  constexpr double kHalfWidth = 10.5;
  const Point tip{0, canvas.center().y};
  const Path wedge = sector(tip, kFaceRadius, 90 - kSectorDegrees / 2, 90 + kSectorDegrees / 2);
  canvas.clipped(wedge, [&] {
    const Path beam = rounded({kStart, tip.y - kHalfWidth, kFaceRadius, 2 * kHalfWidth}, 3);
    canvas.fill(beam, vertical({kGold, kCream, kWhite, kCream, kGold}));
    canvas.innerShadow(beam, kOrange, 3, {});
  });
}

void paintHub(Canvas& canvas, const Wheel& wheel) {
  const Point center = canvas.center();
  canvas.shadow(circle(center, 48), kBlack.alpha(0.6), 4, {0, 2});
  bevel(canvas, circle(center, 48), metal());
  canvas.outlined(circle(center, 42), radial({wheel.trim.lighter(0.6), wheel.trim}), kBrown, 0.8);
  rays(canvas, center, 42, 12, kWhite.alpha(0.6));
  sticker(canvas, wheel.motif, Rect::around(center, 58), {.outline = kWhite});
}

/// Its tip reaches just over the rim, clear of the longest amount on the sector beneath it.
void paintPointer(Canvas& canvas) {
  glossy(canvas, Path("M18 46 L6 24 Q1 6 18 5 Q35 6 30 24 Z"), kRed);
  goldStar(canvas, Rect::around({18, 20}, 17));
  canvas.outlineAll(kGold, 1.2);
  canvas.shadowAll();
}

/// Each wheel of the catalogue's bonus games has its row, found by the theme's name at the end of its folder.
void requireEvery(std::span<const Wheel> wheels) {
  for (const catalogue::BonusGame& game : catalogue::kBonusGames) {
    if (game.family != catalogue::BonusFamily::kWheel) continue;
    const std::string folder = std::string(game.theme) + "/";
    const auto drawn = [&](const Wheel& wheel) {
      return wheel.folder == folder || wheel.folder.ends_with("/" + folder);
    };
    if (std::ranges::any_of(wheels, drawn)) continue;
    std::string machines;
    for (const catalogue::Machine& machine : catalogue::kMachines) {
      if (machine.bonusId == game.id) machines += " " + std::string(machine.name);
    }
    throw std::runtime_error("the wheel " + std::string(game.theme) + " of machine" + machines + " has no art row");
  }
}

}  // namespace

void addWheels(Album& album) {
  const Wheel wheels[] = {{"ui/roulette/", {0x08204e, 0x06404e, 0x22125a}, kTeal, "🐬"},
                          {"snow/", {0x0a1c48, 0x12386e, 0x1c1450}, 0x58b8f0, "⛄"},
                          {"sydney/", {0x062c34, 0x0c2458, 0x341440}, kOrange, "🐨"}};
  requireEvery(wheels);
  album.picture("ui/roulette/higherlevel.png", {kFaceRadius, 62}, paintClimbSector);
  for (const Wheel& wheel : wheels) {
    album.picture(wheel.folder + "roulette.png", {320, 320}, [=](Canvas& canvas) { paintWheel(canvas, wheel); });
    album.picture(wheel.folder + "roulette_center.png", {112, 112}, [=](Canvas& canvas) { paintHub(canvas, wheel); });
    album.picture(wheel.folder + "pointer.png", {36, 62}, paintPointer);
    album.picture(wheel.folder + "top.png", kTopBar, [=](Canvas& canvas) { paintTopBar(canvas, wheel.trim); });
    // The game sets the caption three points up and to the left of the middle.
    album.button({wheel.folder + "play_btn_on.png", wheel.folder + "play_btn_off.png"}, {86, 86}, [](Canvas& canvas) {
      button(canvas, {0, 1, 80, 80});
    });
  }
}

}  // namespace art
