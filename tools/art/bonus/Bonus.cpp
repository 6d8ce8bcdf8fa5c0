#include "tools/art/bonus/Bonus.h"

#include <cmath>
#include <stdexcept>

#include "tools/art/paint/Scene.h"

namespace art {
namespace {

/// The top bar's top lies this far above the screen; the sign hangs whole below that edge from two ribbons that run up
/// off the screen.
constexpr double kScreenEdge = kTopBar.h / 2 - kTopBarDepth;
/// On the top bar's own picture.
constexpr Rect kSign{16, kScreenEdge + 2, kTopBar.w - 32, kTopBar.h - kScreenEdge - 3};

/// A pane lies whole on the screen, rim and all, or is a band that runs off both sides; one that a side cuts would
/// cut what it carries.
Rect checkedPane(const Table& row) {
  constexpr double kRim = 2;
  const Rect box{row[1].number(), row[2].number(), row[3].number(), row[4].number()};
  const bool whole = box.x >= kRim && box.right() <= kScreen.w - kRim;
  const bool band = box.x < 0 && box.right() > kScreen.w;
  if (!whole && !band)
    throw std::runtime_error("a pane from " + std::to_string(box.x) + " to " + std::to_string(box.right()) +
                             " runs off one side of the screen");
  return box;
}

/// A backdrop's "panes" are [kind, x, y, width, height]: "dark" under white text, "light" under black.
void paintBackdrop(Canvas& canvas, const Table& backdrop) {
  const Table sky = backdrop["sky"];
  const double horizon = backdrop["horizon"].number();
  canvas.fill(sky[2].color());
  canvas.fill(rectangle({0, 0, kScreen.w, horizon}), vertical({sky[0].color(), sky[1].color(), sky[2].color()}));
  paintScene(canvas, backdrop["scene"]);
  vignette(canvas, kBlack.alpha(0.3));
  if (!backdrop.has("panes")) return;
  for (const Table& row : backdrop["panes"].rows()) {
    const Color tint = row[0].text() == "dark" ? kNavy.darker(0.4).alpha(0.72) : kCream.alpha(0.88);
    pane(canvas, checkedPane(row), tint);
  }
}

}  // namespace

void pane(Canvas& canvas, Rect box, Color tint) {
  const Path shape = rounded(box, 10);
  canvas.fill(shape, tint);
  canvas.innerShadow(shape, kShadow, 4);
  canvas.stroke(shape, kBrown, 3.6);
  canvas.stroke(shape, metal(), 2.2);
}

Rect topBarSign() { return kSign.moved({(kScreen.w - kTopBar.w) / 2, -kScreenEdge}); }

void paintTopBar(Canvas& canvas, Color trim) {
  for (const double x : {kSign.x - 1, kSign.right() + 1}) {
    glossy(canvas, Path("M0 0 H100 V100 L50 78 0 100 Z").placed({x - 12, -4, 24, kScreenEdge + 48}), trim);
  }
  panel(canvas, kSign, kCream);
}

void addBackdrops(Album& album) {
  for (const char* file : {"bonus/hilo.json", "bonus/picks.json", "bonus/wheels.json"}) {
    for (const Table& backdrop : Table::load(file).rows()) {
      album.picture(backdrop["path"].text(), kScreen, [=](Canvas& canvas) { paintBackdrop(canvas, backdrop); });
    }
  }
}

void fillAlbum(Album& album) {
  album.picture("ui/main/back_btn_on.png", {34, 32},
                [](Canvas& canvas) { iconButton(canvas, Rect::around(canvas.center(), 31), kRed, Icon::Left); });
  album.picture("ui/bonusgame/bonus_digit.png", {410, 46}, [](Canvas& canvas) {
    // The cells are nearly square, so the digits are widened until two of them read as one number; no further, since
    // two numbers on neighbouring tiles must still read as two.
    Canvas narrow({330, 46}, 2 * kContentScale);
    digitMap(narrow, "0123456789", {.halo = kWhite}, 0.8);
    canvas.draw(narrow, canvas.bounds());
  });
  addBackdrops(album);
  addHiLo(album);
  addChoose(album);
  addMatchTwo(album);
  addWheels(album);
  addCardTable(album);
}

}  // namespace art
