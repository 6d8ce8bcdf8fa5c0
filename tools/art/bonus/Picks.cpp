/*
 * Paints the pictures for games of picking and matching: motif icons, floating chests and a
 * barrel, an explosion, bursts of sparks, turning tiles and a pair of sliding-screen doors.
 * addChoose and addMatchTwo register them under their themes' folders, and the helpers are shared
 * where only colour, motif or size differs. The drawings of the animated sheets derive the whole
 * frame from the phase and keep nothing between frames. The phase is the frame's index over the
 * number of frames, so it stops one step short of 1.
 */
#include "tools/art/bonus/Bonus.h"

namespace art {
namespace {

constexpr Size kTile{76, 81};
constexpr int kTurnFrames = 9;
constexpr int kEffectFrames = 8;

void addMotif(Album& album, const std::string& path, const std::string& motif, double side) {
  album.picture(path, {side, side}, [=](Canvas& canvas) {
    // The inset leaves room for the white outline around the motif.
    sticker(canvas, motif, canvas.bounds().inset(5), {.outline = kWhite, .outlineWidth = 1.4});
  });
}

void addMotifs(Album& album, const std::string& folder, const std::vector<std::string>& motifs, double side) {
  for (int number = 1; const std::string& motif : motifs) {
    // Numbers follow the order of the list, so the second motif becomes "bonusgame_icon02.png".
    // The 0 is fixed text, which gives two digits only up to nine motifs.
    addMotif(album, folder + "/bonusgame_icon0" + std::to_string(number++) + ".png", motif, side);
  }
}

void paintWash(Canvas& canvas) {
  const Path wash = ellipse(canvas.bounds().part(0.02, 0.68, 0.96, 0.28));
  canvas.outlined(wash, Color(0x0a4a8a).alpha(0.45), kWhite.alpha(0.55), 0.8);
}

/// In a square of 100.
void paintStrongbox(Canvas& canvas, Color wood) {
  glossy(canvas, Path("M8 46 H92 V88 Q92 92 88 92 H12 Q8 92 8 88 Z"), wood.darker(0.12));
  glossy(canvas, Path("M8 46 Q8 12 32 12 H68 Q92 12 92 46 Z"), wood);
  // From here each part lies over the one before: bands, the strip along the lid's seam, the lock
  // plate, then the keyhole. The bands at 20 to 30 and 70 to 80 mirror each other about the
  // middle.
  for (const double x : {20.0, 70.0}) canvas.outlined(rounded({x, 13, 10, 79}, 2), metal(), kBrown, 1);
  canvas.outlined(rounded({6, 42, 88, 8}, 3), metal(), kBrown, 1);
  canvas.outlined(rounded({40, 38, 20, 25}, 6), metal(), kBrown, 1);
  canvas.fill(Path("O50 48 3.5 M48 49 H52 L53 58 H47 Z"), kBrown);
}

void paintBarrel(Canvas& canvas) {
  const Path staves("M26 8 H74 Q92 50 74 92 H26 Q8 50 26 8 Z");
  glossy(canvas, staves, kWood);
  canvas.stroke(Path("M42 8 Q35 50 42 92 M58 8 Q65 50 58 92"), kBrown.alpha(0.6), 1.2);
  // The hoops are plain rectangles across the full width, and the clip gives them the barrel's
  // bulging ends.
  canvas.clipped(staves, [&] {
    for (const double y : {20.0, 70.0}) canvas.outlined(rectangle({0, y, 100, 9}), metal(0x9aa4b8), kBrown, 1);
  });
  goldStar(canvas, Rect::around({50, 49}, 30));
}

void addFloating(Album& album, int number, const std::function<void(Canvas&)>& drawing) {
  album.picture("pirate/bonusgame_box" + std::to_string(number) + ".png", {80, 68}, [=](Canvas& canvas) {
    paintWash(canvas);
    // The drawing works in a square of 100, which is shrunk here to 60. The barrel's foot at 92
    // lands near y 57, inside the ellipse of water that runs from about 46 to 65, so it seems to
    // float.
    canvas.within({10, 2, 60, 60}, [&] { drawing(canvas); });
  });
}

void paintExplosion(Canvas& canvas, double phase) {
  // The root makes the blast leap out and then slow down: the radius is 20 at phase 0, 41 at 0.25,
  // and would be 62 at 1, still within the 65 from the centre to the picture's edge.
  const double radius = 20 + 42 * std::sqrt(phase);
  // The product stays above 1 until a phase of about 0.55, so the blast is solid for the first
  // half and fades after it.
  canvas.faded(std::min(1.0, 2.2 * (1 - phase)), [&] {
    for (int puff = 0; puff < 9; ++puff) {
      canvas.fill(circle(canvas.center() + polar(radius * 0.66, puff * 40), radius * 0.32), shaded(0x5a5060));
    }
    canvas.fill(star(canvas.center(), radius, 11, 0.55), radial({kWhite, kGold, kOrange, kRed}));
    // With eight frames the bomb shows in the first three, at phases 0, 0.125 and 0.25.
    if (phase < 0.3) sticker(canvas, "💣", Rect::around(canvas.center(), 44));
  });
}

void paintBurst(Canvas& canvas, double phase, Color color) {
  // The square holds the burst bright at first: at phase 0.5 it still has three quarters of its
  // strength.
  canvas.faded(1 - phase * phase, [&] {
    glow(canvas, Rect::around(canvas.center(), 50 + 50 * phase), color.alpha(0.8));
    for (int spark = 0; spark < 10; ++spark) {
      // Odd sparks fly the full distance in the given colour, and even ones stay at 0.7 of it in
      // white, which makes two rings. The longest reach stays under 44, inside a picture of 104.
      const double reach = (12 + 32 * phase) * (spark % 2 ? 1 : 0.7);
      sparkle(canvas, canvas.center() + polar(reach, spark * 36 + 40 * phase), 7 - 3 * phase,
              spark % 2 ? color : kWhite);
    }
  });
}

/// The first frame is the tile's back, and the last its blank face.
void addTurningTile(Album& album, const std::string& path, Color color, const std::string& motif) {
  album.sheet(path, kTile, kTurnFrames, [=](Canvas& canvas, double phase) {
    // The last of nine frames has phase 8/9, and the factor 9/8 stretches it to 1, so the cosine
    // runs from exactly 1 to -1. Its sign tells which side faces the viewer, and its size how wide
    // the tile looks.
    const double width = std::cos(M_PI * phase * kTurnFrames / (kTurnFrames - 1));
    // The side is painted at full width on a canvas of its own, so that the motif and the rounded
    // corners are squeezed together with the tile.
    Canvas side(kTile);
    panel(side, side.bounds(), width > 0 ? color : kCream, 9);
    if (width > 0) sticker(side, motif, side.bounds().inset(14, 15), {.outline = kWhite, .outlineWidth = 1});
    // The lower bound keeps a sliver of about 4.6 points when the tile is edge-on, where the width
    // would fall to nothing.
    canvas.draw(side, Rect::around(canvas.center(), kTile.w * std::max(std::abs(width), 0.06), kTile.h));
  });
}

/// Both doors are halves of one painted screen; `left` is where this half begins on it.
void paintDoor(Canvas& canvas, double left) {
  const Rect door = canvas.bounds();
  canvas.fill(vertical({0xfffaf0, 0xf6e2cc}));
  // The shift moves the shared screen under this door. The sun is centred at x 160, so the left
  // door shows its left half and the right door, shifted by 160, its right half.
  canvas.posed({{-left, 0}}, [&] {
    canvas.fill(circle({160, 150}, 74), shaded(kRed));
    mountain(canvas, {20, 170, 280, 130}, 0x6a78c8);
    strew({{20, 20, 280, 300}, 22, 15},
          [&](Point at, double radius, int) { sticker(canvas, "🌸", Rect::around(at, 2 * radius)); });
  });
  // The bars are drawn outside the shift, so each door has its own even lattice. The cross bars
  // stand 50 apart and stop at 300, where the wooden panel begins.
  for (int bar = 1; bar < 3; ++bar) canvas.fill(rectangle({door.w * bar / 3 - 1, 0, 2, door.h}), kBrown.alpha(0.75));
  for (int bar = 1; bar < 6; ++bar) canvas.fill(rectangle({0, 300.0 * bar / 6 - 1, door.w, 2}), kBrown.alpha(0.75));
  bevel(canvas, rectangle({0, 300, door.w, door.h - 300}), shaded(kWood));
  // The stroke is centred on the picture's edge, so only the inner 7 of its 14 points show.
  canvas.stroke(rectangle(door), shaded(kWood.darker(0.4)), 14);
}

}  // namespace

void addChoose(Album& album) {
  addMotif(album, "maya/bonusgame_icon.png", "mask", 66);
  addFloating(album, 1, [](Canvas& canvas) { paintStrongbox(canvas, kWood); });
  addFloating(album, 2, paintBarrel);
  addFloating(album, 3, [](Canvas& canvas) { paintStrongbox(canvas, kRed.darker(0.15)); });
  album.picture("pirate/bonusgame_treasure.png", {100, 100}, [](Canvas& canvas) {
    rays(canvas, canvas.center(), 50, 14, kGold);
    coinPile(canvas, canvas.bounds().inset(16), 4);
  });
  album.sheet("pirate/bonusgame_explode.plist", {130, 130}, kEffectFrames, paintExplosion);
}

void addMatchTwo(Album& album) {
  addTurningTile(album, "egypt/bonusgame_icon.plist", 0x14608c, "pharaoh");
  addTurningTile(album, "japan/bonusgame_icon.plist", 0xb83a72, "🌸");
  addTurningTile(album, "england/bonusgame_icon1.plist", 0xb3161c, "clocktower");
  addTurningTile(album, "england/bonusgame_icon2.plist", 0x1c3f9c, "bus");
  album.picture("ui/bonusgame/matchtwo_coin.png", {28, 28}, [](Canvas& canvas) { coin(canvas, canvas.bounds()); });
  album.picture("japan/bonusgame_leftdoor.jpg", {160, 348}, [](Canvas& canvas) { paintDoor(canvas, 0); });
  // The offset must equal the width of the left door, or the two halves of the scene would not
  // join.
  album.picture("japan/bonusgame_rightdoor.jpg", {160, 348}, [](Canvas& canvas) { paintDoor(canvas, 160); });

  addMotif(album, "brazil/bonusgame_icon.png", "⚽", 60);
  addMotifs(album, "windmill", {"🌷", "🌻", "🧀", "🧺", "🌹"}, 68);
  addMotifs(album, "russia", {"doll", "🎁", "🫖"}, 96);
  addMotifs(album, "kaogu", {"🏺", "🗿", "📜", "🦴", "🪔"}, 68);
  addMotifs(album, "lighthouse", {"🛟", "⛵", "🐚", "🦞", "🍾"}, 68);
  album.sheet("windmill/bonusgame_effect.plist", {104, 104}, kEffectFrames,
              [](Canvas& canvas, double phase) { paintBurst(canvas, phase, kGold); });
  album.sheet("russia/bonusgame_effect.plist", {104, 104}, kEffectFrames,
              [](Canvas& canvas, double phase) { paintBurst(canvas, phase, 0x6ad0ff); });
}

}  // namespace art
