/*
 * Adds the read-outs, buttons, captions and badges around the reels to the album under ui/main/.
 * The small helpers each fix one look, and addControls supplies names, sizes, colours and signs.
 * The captions of the spin, auto and double buttons are pictures apart from the buttons, painted
 * from a text that the album passes in, so the button drawings hold no words.
 */
#include "tools/art/slot/Slot.h"

namespace art {
namespace {

constexpr Size kSpinButton{94, 74};
constexpr Size kDoubleButton{60, 74};

void paintDoubleButton(Canvas& canvas) {
  button(canvas, canvas.bounds(), kPurple, 14);
  const auto playingCard = [&](Point at, double degrees, const char* suit, Color ink) {
    // Card and suit are drawn around the origin, so they turn together about the card's own
    // middle.
    canvas.posed({.at = at, .degrees = degrees}, [&] {
      card(canvas, Rect::around({}, 22, 30), kWhite, 3);
      canvas.fill(Path(suit).placed(Rect::around({0, -0.5}, 13, 14)), shaded(ink));
    });
  };
  const char* spade =
      "M50 0 C30 25 0 40 0 62 C0 84 32 88 45 70 L36 100 H64 L55 70 C68 88 100 84 100 62 C100 40 70 25 50 0 Z";
  const char* heart = "M50 100 C30 75 0 55 0 28 C0 -4 42 -8 50 24 C58 -8 100 -4 100 28 C100 55 70 75 50 100 Z";
  playingCard({22, 26}, -14, spade, kNavy);
  playingCard({38, 26}, 12, heart, kRed);
}

// `sign` is a template parameter because callers pass either an Icon or an emoji string. The
// drawing copies only the pointer of a string, so pass a literal, which lives as long as the
// program.
void addRoundButton(Album& album, const std::string& name, double side, Color color, auto sign) {
  album.picture("ui/main/" + name, {side, side},
                [=](Canvas& canvas) { iconButton(canvas, canvas.bounds(), color, sign); });
}

void addCaption(Album& album, const std::string& name, Size size, const Words& words, Color ground) {
  album.lettered("ui/main/" + name, size, words, [=](Canvas& canvas, const std::string& text) {
    letter(canvas, text, canvas.bounds(), captionStyle(ground));
  });
}

void addRosette(Album& album, const std::string& name, double side, Icon sign) {
  album.picture("ui/main/" + name, {side, side}, [=](Canvas& canvas) {
    badge(canvas, canvas.bounds());
    // The inset grows with the badge: a side of 14 leaves the icon about 6.4, and a side of 20
    // leaves it 9.2.
    icon(canvas, canvas.bounds().inset(side * 0.27), sign, kRed);
  });
}

}  // namespace

void addControls(Album& album) {
  album.picture("ui/main/win_bg.png", {153, 34}, [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kNavy, 10); });
  // The corner size of 19 is half the height of 38, which makes the ends fully round; change the
  // two together.
  album.picture("ui/main/total_bet_bg.png", {153, 38},
                [](Canvas& canvas) { plaque(canvas, canvas.bounds(), kNavy, 19); });
  addRoundButton(album, "dec_bet_btn_on.png", 36, kBlue, Icon::Minus);
  addRoundButton(album, "inc_bet_btn_on.png", 36, kBlue, Icon::Plus);

  // One drawing serves all the names in the list, and it is not told which of them it is painting.
  album.button({"ui/main/spin_btn_on.png", "ui/main/spin_btn_off.png"}, kSpinButton, [](Canvas& canvas) {
    button(canvas, canvas.bounds(), kGreen, 16);
    // White small print needs a darker ground than the button's gloss.
    well(canvas, Rect::around({47, 14.6}, 72, 13.5), kGreen.darker(0.5), 6.5);
  });
  addCaption(album, "spin_btn_label.png", {72, 30}, {"SPIN", "旋转"}, kGreen);
  album.lettered("ui/main/autospin_btn_label.png", {84, 60}, {"AUTO", "自动"},
                 [](Canvas& canvas, const std::string& text) {
                   // The arrows centre on 44, as the word does, and end at about 15, above the
                   // word's box, which starts at 21.
                   for (const double x : {32, 44, 56}) icon(canvas, Rect::around({x, 11.3}, 8), Icon::Right, kGreen);
                   letter(canvas, text, Rect::around({44, 35}, 74, 28), {.outline = kGreen.darker(0.62)});
                 });

  album.button({"ui/main/dbg_btn_on.png", "ui/main/dbg_btn_off.png", "ui/main/dbg_btn_dis.png"}, kDoubleButton,
               paintDoubleButton);
  addCaption(album, "dbg_btn_label.png", {48, 17}, {"DOUBLE", "比倍"}, kNavy);

  addRoundButton(album, "menu_btn_on.png", 30, kBlue, Icon::Menu);
  addRoundButton(album, "inventory_btn_on.png", 30, kBlue, "🎒");
  addRoundButton(album, "guide_btn_up.png", 29, kGreen, Icon::Info);
  addRoundButton(album, "help_btn_on.png", 29, kBlue, Icon::Question);
  addRosette(album, "alert.png", 14, Icon::Alert);
  addRosette(album, "double_badge.png", 20, Icon::Up);
}

}  // namespace art
