/*
 * Paints the fish food and the free-spin lights and adds them to an album, together with the
 * paylines, for the layouts in the catalogue. fillAlbum drives the rest: it sizes the fish food to
 * each layout's cell and asks for one set of lights per different number of reels. The lights come
 * as three sheets, all painted by paintFreeSpinLight from a height and a phase.
 */
#include <set>

#include "game/data/catalogue/Pictures.h"
#include "tools/art/paint/Board.h"
#include "tools/art/paint/Paint.h"
#include "tools/art/reels/Paylines.h"

namespace art {
namespace {

/// A tin of fish food, tipped so that it spills.
void paintFishFood(Canvas& canvas) {
  const Rect box = canvas.bounds().inset(2).fit({1, 1});
  glow(canvas, box, kTeal.lighter(0.3).alpha(0.8));
  bubble(canvas, box.at(0.06, 0.3), box.w * 0.07);
  bubble(canvas, box.at(0.14, 0.13), box.w * 0.045);
  cutout(canvas, box.inset(1), {.outline = kWhite, .outlineWidth = 0.9, .degrees = 12}, [](Canvas& tin) {
    const Color label = 0x14b4d8;
    tin.outlined(Path("M22 24 H78 V84 C78 98 22 98 22 84 Z"),
                 horizontal({label, label.lighter(0.55), label, label.darker(0.3)}), kNavy, 2);
    tin.outlined(Path("M19 16 H81 V26 C81 40 19 40 19 26 Z"), horizontal({kOrange, kGold, kOrange, kRed}), kBrown, 2);
    tin.outlined(ellipse({19, 6, 62, 20}), shaded(kGold), kBrown, 1.5);
    tin.fill(Path("O36 16 2.6 O50 12 2.6 O50 20 2.6 O64 16 2.6"), kBrown);
    tin.outlined(Path("M30 54 Q44 36 60 51 L71 44 Q67 54 71 64 L60 57 Q44 72 30 54 Z"), shaded(kOrange), kWhite, 2);
    tin.fill(circle({38, 52}, 2), kNavy);
  });
  strew({box.part(0.86, 0.2, 0.16, 0.42), 6, box.w * 0.04, 3},
        [&](Point at, double radius, int) { canvas.outlined(circle(at, radius), shaded(kOrange), kBrown, 0.4); });
  const Rect words = box.part(0.02, 0.7, 0.96, 0.29);
  // The same margin, at least kSymbolSideRoom, comes off both sides, so the word stays in the
  // middle of the cell.
  const double side = std::max(words.x, kSymbolSideRoom);
  letter(canvas, "FOOD", {side, words.y, canvas.bounds().w - 2 * side, words.h}, captionStyle(kTeal));
}

/// The light behind a reel during free spins; it opens from the middle as `reach` goes from 0 to 1.
void paintFreeSpinLight(Canvas& canvas, double reach, double phase) {
  constexpr double kPitch = 29;
  const Rect whole = canvas.bounds();
  const Path column = rounded(Rect::around(whole.center(), whole.w - 2, (whole.h - 2) * reach), 4);
  canvas.clipped(column, [&] {
    canvas.fill(vertical({0xf07a10, 0xffd84a, 0xf07a10}));
    // Rows rise by one pitch as the phase goes from 0 to 1, so the pattern at 1 matches the one at
    // 0 and can repeat. Running a pitch past the bottom keeps that rise from opening a gap there.
    for (int step = -1; step * kPitch < whole.h + kPitch; ++step) {
      const Rect row{0, (step - phase) * kPitch, whole.w, kPitch};
      canvas.fill(Path("M0 55 L50 0 100 55 V100 L50 45 0 100 Z").placed(row), kWhite.alpha(0.3));
    }
  });
  canvas.innerShadow(column, kRed.alpha(0.7), 6, {});
  canvas.stroke(column, kGold.lighter(0.5), 1.6);
}

void addFreeSpinLights(Album& album, int reels) {
  constexpr int kFrames = 6;
  const std::string root = "ui/fspin/" + std::to_string(reels) + "col/";
  const Size size{kBoard.w / reels, kBoard.h};
  // The added 1/6 means that a phase of 0 already shows a sixth of the height, and a phase of 5/6
  // shows all of it.
  album.sheet(root + "appear.plist", size, kFrames,
              [](Canvas& canvas, double phase) { paintFreeSpinLight(canvas, phase + 1.0 / kFrames, phase); });
  album.sheet(root + "show.plist", size, kFrames,
              [](Canvas& canvas, double phase) { paintFreeSpinLight(canvas, 1, phase); });
  album.sheet(root + "disappear.plist", size, kFrames,
              [](Canvas& canvas, double phase) { paintFreeSpinLight(canvas, 1 - phase, phase); });
}

}  // namespace

void fillAlbum(Album& album) {
  std::set<int> reelCounts;
  for (const catalogue::Layout* layout : catalogue::kLayouts) {
    addPaylines(album, *layout);
    album.picture(catalogue::fishFoodPicture(layout->name), cellOf(*layout), paintFishFood);
    // The sheets' paths hold only the number of reels, so layouts with equal counts share one set.
    if (reelCounts.insert(layout->reels).second) addFreeSpinLights(album, layout->reels);
  }
}

}  // namespace art
