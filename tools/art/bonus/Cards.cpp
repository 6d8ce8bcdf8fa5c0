/*
 * Paints the pictures of a card-guessing table: the background, the card backs, 52 faces, and the
 * colour and suit buttons. addCardTable pairs each path with a size and a drawing, and the helpers
 * above it do the painting. paintStock lies under both faces and backs, so the two share one
 * silhouette, and pip draws a suit from one outline at whatever size a card or button needs. The
 * order of kSuits and kRanks fixes the numbers in the file names, so moving an entry puts its
 * picture under another card's name.
 */
#include <array>

#include "tools/art/bonus/Bonus.h"

namespace art {
namespace {

constexpr Size kCard{88, 120};
constexpr Color kInk = 0x1c1c2c;
constexpr Color kCardRed = 0xd8201c;

struct Suit {
  const char* outline;
  Color color;
};

/// In the game's order: diamond, club, spade, heart.
constexpr std::array<Suit, 4> kSuits{{
    {"M50 0 Q68 28 90 50 Q68 72 50 100 Q32 72 10 50 Q32 28 50 0 Z", kCardRed},
    {"O50 25 23 O25 58 23 O75 58 23 O50 50 14 M54 50 Q54 88 68 100 H32 Q46 88 46 50 Z", kInk},
    {"M50 0 C68 26 96 40 96 62 C96 84 66 88 55 72 Q57 92 68 100 H32 Q43 92 45 72 C34 88 4 84 4 62 C4 40 32 26 50 0 Z",
     kInk},
    {"M50 98 C34 74 2 56 2 29 C2 2 42 -4 50 26 C58 -4 98 2 98 29 C98 56 66 74 50 98 Z", kCardRed},
}};
// The index is one less than the number in the file name: the ace is 0, and J, Q and K are 10 to
// 12.
constexpr std::array kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Looked up by rank - 10, so it must keep the order of the last three entries of kRanks.
constexpr std::array kCourt{"🤴🏼", "👸🏼", "👑"};

void pip(Canvas& canvas, const Suit& suit, Rect box) {
  canvas.fill(Path(suit.outline).placed(box), shaded(suit.color));
}

void paintStock(Canvas& canvas, Rect box) {
  // The inset leaves a margin within the box for the shadow and the outline, which the picture's
  // edge would otherwise cut.
  const Path stock = rounded(box.inset(3), 7);
  canvas.shadow(stock, kShadow, 2, {0, 1});
  canvas.outlined(stock, vertical({kWhite, 0xeceae2}), 0x70707c, 0.5);
}

/// The rank stands in the right corner, the only one that shows in the row of earlier cards.
void paintFace(Canvas& canvas, const Suit& suit, size_t rank) {
  paintStock(canvas, canvas.bounds());
  letter(canvas, kRanks[rank], {48, 9, 33, 28}, plainStyle(suit.color, Font::Black));
  // This pip spans x 54 to 76, under the rank, so the strip that stays in view tells the suit as
  // well.
  pip(canvas, suit, Rect::around({65, 52}, 22));
  // J, Q and K show a figure where the other ranks, the ace included, show one large pip.
  if (rank >= 10) {
    sticker(canvas, kCourt[rank - 10], {8, 62, 48, 48}, {.shadow = kClear});
  } else {
    pip(canvas, suit, {10, 64, 44, 44});
  }
  pip(canvas, suit, {10, 11, 13, 13});
}

void paintBack(Canvas& canvas, Rect box) {
  paintStock(canvas, box);
  const Path field = rounded(box.inset(8), 4);
  canvas.fill(field, shaded(0x1c48b0));
  canvas.clipped(field, [&] {
    // Each pass draws two crossing diagonals as wide as the box is high, so the first must start
    // one height to the left. For a box of 88 by 120 at 0, x runs from -120 to 87, and the clip
    // trims the ends.
    for (double x = box.x - box.h; x < box.right(); x += 9) {
      canvas.stroke(polyline({{x, box.y}, {x + box.h, box.bottom()}}), kWhite.alpha(0.25), 0.7);
      canvas.stroke(polyline({{x + box.h, box.y}, {x, box.bottom()}}), kWhite.alpha(0.25), 0.7);
    }
  });
  coin(canvas, Rect::around(box.center(), 42));
}

void paintTable(Canvas& canvas) {
  canvas.fill(radial({0x2aa858, 0x127a3c, 0x084424}));
  specks(canvas, {canvas.bounds(), 2600, 0.5}, kBlack.alpha(0.1));
  // Six more than kCard each way, which leaves 3 on each side of a card laid in its middle.
  canvas.stroke(rounded(Rect::around(canvas.fromBottom(160, 340), 94, 126), 9), kGold.alpha(0.6), 1.2);
  for (int index = 0; const Suit& suit : kSuits) {
    // Two columns and two rows: the spade, index 2, falls in column 0 and row 1, at (244, 160).
    const Point at{244.0 + 40 * (index % 2), 120.0 + 40 * (index / 2)};
    canvas.fill(Path(suit.outline).placed(Rect::around(at, 32)), kGold.alpha(0.3));
    ++index;
  }
  well(canvas, {128, 205, 182, 80}, 0x0a5028);
  coinPile(canvas, {24, 218, 84, 62}, 4);
  // The pane runs past the left, right and bottom of the screen, so only its top rim shows.
  pane(canvas, {-14, 291, 348, 204}, kNavy.darker(0.3).alpha(0.85));
  for (const double y : {357.0, 443.0}) {
    letter(canvas, y < 400 ? "×2" : "×4", Rect::around({161, y}, 40, 26), titleStyle(Font::Black));
  }
  Canvas top(kTopBar);
  paintTopBar(top, kRed);
  // The depth of 25 equals kTopBarDepth. A sign 76 high then spans y -13 to 63, and its top 13
  // points are cut off.
  canvas.draw(top, Rect::around({160, 25}, kTopBar.w, kTopBar.h));
}

void addButton(Album& album, const std::string& name, Size size, const Album::Drawing& drawing) {
  album.button({"ui/dbg/" + name + "_btn_on.png", "ui/dbg/" + name + "_btn_off.png"}, size, drawing);
}

}  // namespace

void addCardTable(Album& album) {
  album.picture("ui/dbg/bg.jpg", kScreen, paintTable);
  album.picture("ui/dbg/poker_bg.png", kCard, [](Canvas& canvas) { paintBack(canvas, canvas.bounds()); });
  album.picture("ui/dbg/pokers.png", {kCard.w + 9, kCard.h + 9}, [](Canvas& canvas) {
    // The back shifted furthest is painted first, so the unshifted one ends on top. The largest
    // shift, 9, is also what the picture has beyond a card's size.
    for (const double shift : {9.0, 6.0, 3.0, 0.0}) paintBack(canvas, {shift, shift, kCard.w, kCard.h});
  });
  addButton(album, "black", {96, 56}, [](Canvas& canvas) { button(canvas, {0, 0, 93, 54}, 0x34344a, 14); });
  addButton(album, "red", {96, 56}, [](Canvas& canvas) { button(canvas, {0, 0, 93, 54}, kRed, 14); });

  for (int number = 1; const Suit& suit : kSuits) {
    const std::string name = std::to_string(number++);
    addButton(album, name, {62, 56}, [suit](Canvas& canvas) {
      button(canvas, canvas.bounds(), kCream, 13);
      pip(canvas, suit, Rect::around({31, 27}, 30));
    });
    for (size_t rank = 0; rank < kRanks.size(); ++rank) {
      // The rank is padded to two digits: index 8 gives "_09" and index 9 gives "_10", so the
      // queen of spades is "3_12.png".
      const std::string digits = (rank < 9 ? "_0" : "_") + std::to_string(rank + 1);
      album.picture("ui/dbg/" + name + digits + ".png", kCard, [=](Canvas& canvas) { paintFace(canvas, suit, rank); });
    }
  }
}

}  // namespace art
