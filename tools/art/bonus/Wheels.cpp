#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include "game/data/catalogue/Machines.h"
#include "tools/art/bonus/Bonus.h"
#include "tools/art/paint/Scene.h"

namespace art {
namespace {

constexpr int kSectors = 15;
constexpr double kSectorDegrees = 360.0 / kSectors;
constexpr double kFaceRadius = 145;
/// The rim's, lamps and all.
constexpr double kWheelRadius = kFaceRadius + 10;
/// The play button's picture, and the button drawn on it, which the game sets with its middle here on the screen.
constexpr Size kPlayPicture{86, 86};
constexpr Rect kPlayButton{0, 1, 80, 80};
constexpr Point kPlayMiddle{275, kScreen.h - 45};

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
  canvas.shadow(circle(center, kWheelRadius - 1), kBlack.alpha(0.5), 4, {});
  canvas.stroke(circle(center, kWheelRadius), kBrown, 1.5);
  bevel(canvas, circle(center, kWheelRadius), metal());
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

bool meets(const Rect& one, const Rect& other) {
  return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

bool meets(const Rect& box, Point center, double radius) {
  const Point nearest{std::clamp(center.x, box.x, box.right()), std::clamp(center.y, box.y, box.bottom())};
  return (nearest - center).length() < radius;
}

/// A wheel's background shows each of its subjects clear of the wheel, the top bar and the play button, and no two
/// backgrounds of one wheel share more than one subject, so that every level of the wheel has a picture of its own.
void checkBackdrops() {
  const Rect play = kPlayButton.moved(kPlayMiddle - Point{kPlayPicture.w / 2, kPlayPicture.h / 2});
  const Point hub{kScreen.w / 2, kScreen.h / 2};
  std::map<std::string, std::map<std::string, std::set<std::string>>> wheels;
  for (const Table& backdrop : Table::load("bonus/wheels.json").rows()) {
    const std::string path = backdrop["path"].text();
    std::set<std::string> shown;
    for (const Subject& subject : subjectsOf(backdrop["scene"])) {
      const auto fail = [&](const std::string& cover) {
        throw std::runtime_error("the " + subject.name + " of " + path + " lies under " + cover);
      };
      if (meets(subject.box, topBarSign())) fail("the top bar");
      if (meets(subject.box, hub, kWheelRadius)) fail("the wheel");
      if (meets(subject.box, play)) fail("the play button");
      shown.insert(subject.name);
    }
    auto& others = wheels[path.substr(0, path.rfind('/'))];
    for (const auto& [other, theirs] : others) {
      std::vector<std::string> shared;
      std::ranges::set_intersection(shown, theirs, std::back_inserter(shared));
      if (shared.size() < 2) continue;
      std::string names;
      for (const std::string& name : shared) names += " " + name;
      throw std::runtime_error(path + " shows what " + other + " shows:" + names);
    }
    others.emplace(path, std::move(shown));
  }
}

/// Each wheel of the catalogue's bonus games has its row, found by the theme's name at the end of its folder, and each
/// row is one of theirs.
void requireEvery(std::span<const Wheel> wheels) {
  const auto isOf = [](const Wheel& wheel, std::string_view theme) {
    const std::string folder = std::string(theme) + "/";
    return wheel.folder == folder || wheel.folder.ends_with("/" + folder);
  };
  std::vector<std::string_view> themes;
  for (const catalogue::BonusGame& game : catalogue::kBonusGames) {
    if (game.family == catalogue::BonusFamily::kWheel) themes.push_back(game.theme);
  }
  std::string strays;
  for (const Wheel& wheel : wheels) {
    if (std::ranges::none_of(themes, [&](std::string_view theme) { return isOf(wheel, theme); })) {
      strays += " " + wheel.folder;
    }
  }
  const std::string unclaimed = "the art row of" + strays + " is of no wheel of the catalogue";
  for (const catalogue::BonusGame& game : catalogue::kBonusGames) {
    if (game.family != catalogue::BonusFamily::kWheel) continue;
    if (std::ranges::any_of(wheels, [&](const Wheel& wheel) { return isOf(wheel, game.theme); })) continue;
    std::string machines;
    for (const catalogue::Machine& machine : catalogue::kMachines) {
      if (machine.bonusId == game.id) machines += " " + std::string(machine.name);
    }
    throw std::runtime_error("the wheel " + std::string(game.theme) + " of machine" + machines +
                             " has no art row: its folder must end in the theme's name, " + std::string(game.theme) +
                             "/, in the row, the theme and the backgrounds" + (strays.empty() ? "" : "; " + unclaimed));
  }
  if (!strays.empty()) throw std::runtime_error(unclaimed + ": a wheel's folder ends in the name of its theme");
}

}  // namespace

void addWheels(Album& album) {
  const Wheel wheels[] = {{"ui/roulette/", {0x08204e, 0x06404e, 0x22125a}, kTeal, "🐬"},
                          {"snow/", {0x0a1c48, 0x12386e, 0x1c1450}, 0x58b8f0, "⛄"},
                          {"sydney/", {0x062c34, 0x0c2458, 0x341440}, kOrange, "🐨"}};
  requireEvery(wheels);
  checkBackdrops();
  album.picture("ui/roulette/higherlevel.png", {kFaceRadius, 62}, paintClimbSector);
  for (const Wheel& wheel : wheels) {
    album.picture(wheel.folder + "roulette.png", {320, 320}, [=](Canvas& canvas) { paintWheel(canvas, wheel); });
    album.picture(wheel.folder + "roulette_center.png", {112, 112}, [=](Canvas& canvas) { paintHub(canvas, wheel); });
    album.picture(wheel.folder + "pointer.png", {36, 62}, paintPointer);
    album.picture(wheel.folder + "top.png", kTopBar, [=](Canvas& canvas) { paintTopBar(canvas, wheel.trim); });
    // The game sets the caption three points up and to the left of the middle.
    album.button({wheel.folder + "play_btn_on.png", wheel.folder + "play_btn_off.png"}, kPlayPicture,
                 [](Canvas& canvas) { button(canvas, kPlayButton); });
  }
}

}  // namespace art
