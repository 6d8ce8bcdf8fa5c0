/*
 * Paints the win and free-spin headlines, the panel behind the flashes and the pieces of the
 * level-up popup, and adds them to the album under ui/main/. The headlines share one composition
 * in addHeadline and differ in text, colour and the crest that a callback paints. Coordinates are
 * mostly fixed numbers that suit one picture size, so a size and the numbers in its drawing must
 * change together.
 */
#include "tools/art/slot/Slot.h"

namespace art {
namespace {

constexpr Size kHeadline{290, 130};
constexpr Size kRewardIcon{25, 22};
constexpr Size kRewardUnit{13, 13};

/// Lettering over a burst of light, under a crest that `crest` paints in the box it is given.
void addHeadline(Album& album, const std::string& name, const std::string& text, Color color,
                 const std::function<void(Canvas&, Rect)>& crest) {
  // The drawing captures copies of the text, colour and crest, so it does not depend on the
  // caller's arguments staying alive.
  album.picture("ui/main/" + name, kHeadline, [=](Canvas& canvas) {
    rays(canvas, {145, 58}, 58, 16, kGold.lighter(0.4));
    glow(canvas, {20, 6, 250, 100}, kGold.alpha(0.6));
    crest(canvas, Rect::around({145, 26}, 130, 48));
    // The crest's box reaches from 2 down to 50 and the banner starts at 40, so the ribbon,
    // painted later, covers the crest's foot.
    const Rect banner{8, 40, 274, 64};
    ribbon(canvas, banner, color);
    letter(canvas, text, banner.part(0.12, -0.06, 0.76, 0.86), {.outline = color.darker(0.7), .arch = 0.1});
    sparkles(canvas, {{24, 10, 242, 36}, 9, 7, 3});
  });
}

/// A row of stars that grow towards its middle.
void starCrest(Canvas& canvas, Rect box, int stars) {
  // Works from the outermost pair inwards, so the larger stars overlap the smaller ones. With 5
  // stars the pairs lie 60, 30 and 0 from the middle, at sizes 26, 35 and 44. Pair 0 puts both its
  // stars on one spot, so the row has an odd count: asking for 4 also gives 5.
  for (int pair = stars / 2; pair >= 0; --pair) {
    for (const int side : {-1, 1}) {
      canvas.posed({.at = box.center() + Point{side * pair * 30.0, pair * 5.0 - 2}, .degrees = side * pair * 14.0},
                   [&] { goldStar(canvas, Rect::around({}, 44 - pair * 9)); });
    }
  }
}

void paintFlashPanel(Canvas& canvas) {
  panel(canvas, canvas.bounds(), kPurple.darker(0.45), 18);
  confetti(canvas, {{14, 118, 252, 18}, 22, 3, 5});
  // The two positions add up to the picture's width of 280, which makes the piles mirror each
  // other.
  for (const double x : {34, 246}) coinPile(canvas, Rect::standing({x, 143}, 46, 32), 3);
}

void paintLevelUpPanel(Canvas& canvas) {
  rays(canvas, {120, 60}, 60, 16, kGold.lighter(0.4));
  panel(canvas, {10, 62, 220, 198});
  // The clip lies 6 inside the panel on each side, which keeps the rays and confetti off its rim.
  canvas.clipped(rounded({16, 68, 208, 186}, 10), [&] {
    rays(canvas, canvas.fromBottom(120, 130), 100, 18, kGold.alpha(0.45));
    confetti(canvas, {{22, 160, 196, 22}, 16, 3, 2});
  });
  well(canvas, {22, 189, 196, 63}, kNavy.darker(0.4), 8);
  starCrest(canvas, Rect::around({120, 24}, 130, 48), 5);
  const Rect banner{4, 32, 232, 50};
  ribbon(canvas, banner);
  letter(canvas, "LEVEL UP!", banner.part(0.14, -0.02, 0.72, 0.78), {.outline = kRed.darker(0.7), .arch = 0.1});
}

void paintPellets(Canvas& canvas, Rect box) {
  // The circles are set out in a box of 100 by 100, so the same drawing fits an icon only 13 wide.
  canvas.within(box, [&] {
    for (const Point at : {Point{50, 28}, Point{27, 70}, Point{73, 70}}) glossy(canvas, circle(at, 22), kOrange);
  });
}

void addLevelUp(Album& album) {
  const auto add = [&](const std::string& name, Size size, Album::Drawing drawing) {
    album.picture("ui/main/levelup_" + name + ".png", size, std::move(drawing));
  };
  const auto addEmoji = [&](const std::string& name, const std::string& emoji) {
    add(name, kRewardIcon, [=](Canvas& canvas) { sticker(canvas, emoji, {1.5, 1.5, 19, 19}, {.outline = kWhite}); });
  };
  add("bg", {240, 260}, paintLevelUpPanel);
  add("level_bg", {108, 54}, [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kPurple, 16); });
  add("coin", kRewardIcon, [](Canvas& canvas) { coin(canvas, {0, 0, 22, 22}); });
  add("max_bet", {20, 18}, [](Canvas& canvas) {
    glossy(canvas, Path("M50 0 L100 52 H72 V100 H28 V52 H0 Z").placed({4, 1.5, 14, 15}), kGreen);
  });
  addEmoji("fish", "🐠");
  addEmoji("fish_food", "🥫");
  add("fish_coin", kRewardUnit, [](Canvas& canvas) { coin(canvas, canvas.bounds()); });
  add("fishfood_icon", kRewardUnit, [](Canvas& canvas) { paintPellets(canvas, canvas.bounds()); });
  // Does not go through `add`, because its name lacks the levelup_ prefix. The width of 330 gives
  // each of the ten digits 33.
  album.picture("ui/main/level_digit_big.png", {330, 38}, [](Canvas& canvas) { digitMap(canvas, "0123456789"); });
}

}  // namespace

void addCelebrations(Album& album) {
  album.picture("ui/main/congra_bg.png", {280, 152}, paintFlashPanel);
  addHeadline(album, "bigwin.png", "BIG WIN", kRed, [](Canvas& canvas, Rect box) {
    // The side piles come first, so that the middle one stands in front of them.
    for (const double x : {-44, 44}) coinPile(canvas, box.inset(0, 7).moved({x, 8}), 3);
    coinPile(canvas, box, 4);
  });
  addHeadline(album, "bonus.png", "BONUS", kBlue, [](Canvas& canvas, Rect box) {
    gem(canvas, box.inset(0, 10).moved({-44, 6}), kPink);
    gem(canvas, box.inset(0, 10).moved({44, 6}), kTeal);
    sticker(canvas, "chest", box);
  });
  // Each stands for a range of counts, so it shows its rank in stars and leaves the number to the message.
  for (const int rank : {1, 2, 3}) {
    // Ranks 1, 2 and 3 give 5free.png, 10free.png and 15free.png, with 1, 3 and 5 stars.
    addHeadline(album, std::to_string(5 * rank) + "free.png", "FREE SPINS", kGreen.darker(0.1),
                [=](Canvas& canvas, Rect box) { starCrest(canvas, box, 2 * rank - 1); });
  }
  addLevelUp(album);
}

}  // namespace art
