#pragma once

#include <string>

#include "tools/art/paint/Canvas.h"

namespace art {

// The pieces that every screen shares. Each keeps its outline and shadow inside the box that it is given.

/// A gold-framed board. Navy suits white and yellow text; kCream suits dark text.
void panel(Canvas& canvas, Rect box, Color color = kNavy, double radius = 14);
/// A raised, unframed row or tile on a panel.
void card(Canvas& canvas, Rect box, Color color, double radius = 7);
/// A sunken field for a number, a list or the track of a bar.
void well(Canvas& canvas, Rect box, Color color = kNavy.darker(0.45), double radius = 7);
/// A well in a thin gold rim, for a read-out that stands on a picture.
void plaque(Canvas& canvas, Rect box, Color color = kNavy, double radius = 7);
/// The glossy filling of a progress bar.
void bar(Canvas& canvas, Rect box, Color color);
/// A title banner with folded tails. The band for its text is `box.part(0.14, 0.08, 0.72, 0.64)`.
void ribbon(Canvas& canvas, Rect box, Color color = kRed);
/// A rosette for a short word or a number.
void badge(Canvas& canvas, Rect box, Color color = kRed);

/// A glossy button in a gold rim: green to go on, blue to choose, orange to buy, red to stop. A pill by default.
void button(Canvas& canvas, Rect box, Color color = kGreen, double radius = 1000);
void captionedButton(Canvas& canvas, Rect box, Color color, const std::string& caption);

enum class Icon { Plus, Minus, Cross, Check, Left, Right, Up, Down, Play, Menu, Question, Alert, Info, Home, Gear };

/// A white sign, outlined to stand on the colour `ground`.
void icon(Canvas& canvas, Rect box, Icon sign, Color ground);
/// Round buttons that show a sign or an emoji.
void iconButton(Canvas& canvas, Rect box, Color color, Icon sign);
void iconButton(Canvas& canvas, Rect box, Color color, const std::string& emoji);

/// The game's coin. As `turn` runs from 0 to 1 it spins half round, which brings it back to the same look.
void coin(Canvas& canvas, Rect box, double turn = 0, Color tone = kGold);
/// A heap of coins that grows with `rows`.
void coinPile(Canvas& canvas, Rect box, int rows);
/// A faceted star, as used for levels.
void goldStar(Canvas& canvas, Rect box, Color tone = kGold);
void gem(Canvas& canvas, Rect box, Color color);

}  // namespace art
