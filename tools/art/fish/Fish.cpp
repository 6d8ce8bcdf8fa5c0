#include "game/data/catalogue/Pictures.h"
#include "tools/art/fish/Species.h"

namespace art {
namespace {

constexpr Size kFishSize{50, 38};
constexpr int kSwimFrames = 12;
constexpr Size kCoinSize{22, 22};
constexpr int kCoinFrames = 8;

void addSpecies(Album& album) {
  const Table anatomy = Table::load("fish/anatomy.json");
  int id = 0;
  for (const Table& row : Table::load("fish/species.json").rows()) {
    const Species species(row, anatomy);
    album.sheet("ui/fish/fish" + catalogue::twoDigits(++id) + ".plist", kFishSize, kSwimFrames,
                [=](Canvas& canvas, double phase) { species.paint(canvas, phase); });
  }
}

/// The tank plays these frames in random order and leaves any one of them lying, so the coin wobbles but never
/// turns edge-on.
void addCoin(Album& album, const std::string& path, Color tone) {
  album.sheet(path, kCoinSize, kCoinFrames, [=](Canvas& canvas, double phase) {
    canvas.posed({.at = canvas.center(), .degrees = 14 * swing(phase + 0.25)},
                 [&] { coin(canvas, Rect::around({}, kCoinSize.w), std::fmod(1 + 0.16 * swing(phase), 1), tone); });
  });
}

}  // namespace

void fillAlbum(Album& album) {
  addSpecies(album);
  addCoin(album, "ui/fish/coin.plist", kGold);
  addCoin(album, "ui/fish/coin2.plist", 0xff8f6a);
  // The map's collect button sparkles over its own title, so the glint is thin and its glow small: the letters
  // under it still read.
  album.sheet("ui/fish/light.plist", {26, 26}, 10, [](Canvas& canvas, double phase) {
    canvas.posed({canvas.center(), 90 * phase, 0.1 + 0.9 * swing(phase / 2)}, [&] {
      glow(canvas, Rect::around({}, 8), kCream.alpha(0.7));
      canvas.fill(Path("M50 0 Q52 48 100 50 Q52 52 50 100 Q48 52 0 50 Q48 48 50 0 Z").placed(Rect::around({}, 22)),
                  radial({kWhite, kCream.alpha(0.8)}));
    });
  });
  album.picture("ui/fish/bubble.png", {9, 9}, [](Canvas& canvas) { bubble(canvas, canvas.center(), 4); });
  album.picture("ui/fish/fish_food.png", {6, 6},
                [](Canvas& canvas) { glossy(canvas, circle(canvas.center(), 2.4), kOrange); });
  // The scene stands the filling half a point above its track, on the same centre line.
  album.picture("ui/fish/fish_food_progress_bg.png", {36, 6}, [](Canvas& canvas) {
    canvas.outlined(pill(canvas.bounds().inset(0.6)), kNavy.alpha(0.9), kWhite, 0.6);
  });
  album.picture("ui/fish/fish_food_progress.png", {34, 5},
                [](Canvas& canvas) { bar(canvas, canvas.bounds().inset(0, 0.5), kOrange); });
}

}  // namespace art
