/*
 * Describes the reel windows as compile-time tables: their size, their paylines and where each
 * line's badge sits on the screen. A machine points to one of the layouts, and each layout views
 * its own payline table, so a change to a table reaches every machine that shares the layout. A
 * line is known by its position in the table, which also gives the name of its picture. Nothing
 * here checks the tables against each other, so rows, reels and paylines must be kept in step by
 * hand.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

// The headers of this folder need nothing but the standard library: the art generator draws from them too.
namespace catalogue {

// Sets the length of every payline's `rows`. A layout with more reels needs a larger value here,
// or its payline initialisers will not compile.
inline constexpr int kMaxReels = 5;
// Row values run from 0 to one less than the layout's own `rows`, so 3 is the highest, and only in
// the 4 x 5 table.
inline constexpr int kMaxRows = 4;

// Serves both as a position in design units and as a fraction of a picture, so the field that
// holds it decides the unit.
struct Point {
  float x = 0;
  float y = 0;
};

enum class Side { kLeft, kRight };

/// One payline and where the screen marks it, in the 320 x 480 design space with y growing upward.
struct Payline {
  /// The row crossed on each reel; row 0 is the bottom one. Entries past the layout's reels are unused.
  std::array<int, kMaxReels> rows;
  // Must agree with the two points below: in all the tables a left badge has a small x and anchor
  // x 0, a right badge the mirrored x and anchor x 1.
  Side badgeSide;
  Point badge;
  /// The point of the line's picture that lies on the badge, as a fraction of the picture's size.
  Point anchor;
};

/// A reel window with its paylines, all of which are played on every spin.
struct Layout {
  // Rows, then reels. It is also a folder name in the picture paths, as in "ui/scheme/3_5/line/",
  // so renaming a layout means moving its art.
  std::string_view name;
  int rows;
  int reels;
  /// The first reel whose stop may start the near-miss anticipation on the reels after it.
  int anticipationReel;
  /// Bit r: reel r plays the special stop sound when it shows a bonus or a scatter.
  int stopSoundReelMask;
  /// How many ordinary symbols a machine of this layout has.
  int ordinarySymbols;
  // Only a view: the table must have static storage, as those below do. The number of lines comes
  // from the table's length and is stored nowhere else.
  std::span<const Payline> paylines;
};

// The order matters: the entry at index 3, numbered 4 at its right, finds its picture as "04.png".
// Its rows 2, 1, 0, 1, 2 draw a V from the top row to the bottom and back. Badges on one side are
// at least 13 units apart in height, so a moved badge must keep clear of its neighbours.
inline constexpr Payline kPaylines3x5[] = {
    {{1, 1, 1, 1, 1}, Side::kLeft, {16, 190}, {0, 0.7F}},     // 1
    {{2, 2, 2, 2, 2}, Side::kLeft, {16, 255}, {0, 0.5F}},     // 2
    {{0, 0, 0, 0, 0}, Side::kLeft, {16, 138}, {0, 0.5F}},     // 3
    {{2, 1, 0, 1, 2}, Side::kLeft, {16, 268}, {0, 0.96F}},    // 4
    {{0, 1, 2, 1, 0}, Side::kLeft, {16, 112}, {0, 0.06F}},    // 5
    {{1, 2, 2, 2, 1}, Side::kRight, {304, 195}, {1, 0.06F}},  // 6
    {{1, 0, 0, 0, 1}, Side::kRight, {304, 182}, {1, 0.95F}},  // 7
    {{2, 2, 1, 0, 0}, Side::kRight, {304, 156}, {1, 0.05F}},  // 8
    {{0, 0, 1, 2, 2}, Side::kRight, {304, 221}, {1, 0.75F}},  // 9
    {{1, 0, 1, 2, 1}, Side::kLeft, {16, 203}, {0, 0.63F}},    // 10
    {{1, 2, 1, 0, 1}, Side::kLeft, {16, 177}, {0, 0.38F}},    // 11
    {{2, 1, 1, 1, 2}, Side::kRight, {304, 234}, {1, 0.95F}},  // 12
    {{0, 1, 1, 1, 0}, Side::kLeft, {16, 151}, {0, 0.05F}},    // 13
    {{2, 1, 2, 1, 2}, Side::kRight, {304, 262}, {1, 0.98F}},  // 14
    {{0, 1, 0, 1, 0}, Side::kRight, {304, 117}, {1, 0.05F}},  // 15
    {{1, 1, 2, 1, 1}, Side::kLeft, {16, 216}, {0, 0.35F}},    // 16
    {{1, 1, 0, 1, 1}, Side::kLeft, {16, 164}, {0, 0.7F}},     // 17
    {{2, 2, 0, 2, 2}, Side::kRight, {304, 249}, {1, 1}},      // 18
    {{0, 0, 2, 0, 0}, Side::kRight, {304, 143}, {1, 0.05F}},  // 19
    {{2, 0, 0, 0, 2}, Side::kLeft, {16, 229}, {0, 0.8F}},     // 20
    {{0, 2, 2, 2, 0}, Side::kLeft, {16, 125}, {0, 0.15F}},    // 21
    {{1, 0, 2, 0, 1}, Side::kRight, {304, 208}, {1, 0.95F}},  // 22
    {{1, 2, 0, 2, 1}, Side::kRight, {304, 169}, {1, 0.05F}},  // 23
    {{2, 0, 2, 0, 2}, Side::kLeft, {16, 242}, {0, 0.97F}},    // 24
    {{0, 2, 0, 2, 0}, Side::kRight, {304, 130}, {1, 0.09F}},  // 25
};

// Three rows are given for each line and the other two entries become 0. As 0 is also the bottom
// row, unused entries cannot be told by their value; loops must stop at the layout's `reels`.
inline constexpr Payline kPaylines3x3[] = {
    {{2, 1, 0}, Side::kLeft, {16, 239}, {0, 1}},    // 1
    {{0, 0, 0}, Side::kLeft, {16, 126}, {0, 1}},    // 2
    {{2, 2, 2}, Side::kLeft, {16, 252}, {0, 1}},    // 3
    {{1, 1, 0}, Side::kRight, {304, 119}, {1, 0}},  // 4
    {{2, 0, 2}, Side::kRight, {304, 258}, {1, 1}},  // 5
    {{0, 1, 2}, Side::kLeft, {16, 139}, {0, 0}},    // 6
    {{1, 2, 1}, Side::kRight, {304, 198}, {1, 0}},  // 7
    {{1, 1, 1}, Side::kLeft, {16, 191}, {0, 1}},    // 8
    {{0, 2, 0}, Side::kRight, {304, 132}, {1, 0}},  // 9
    {{1, 0, 1}, Side::kRight, {304, 184}, {1, 1}},  // 10
};

// Each side carries 25 badges, 8 units apart from y 95 to y 287 (95 + 24 x 8), with no step left
// free between them. Another line would need the spacing changed or the column made longer.
inline constexpr Payline kPaylines4x5[] = {
    {{2, 2, 2, 2, 2}, Side::kLeft, {10, 215}, {0, 0.5F}},     // 1
    {{3, 3, 3, 3, 3}, Side::kRight, {310, 263}, {1, 0.5F}},   // 2
    {{1, 1, 1, 1, 1}, Side::kRight, {310, 167}, {1, 0.5F}},   // 3
    {{0, 0, 0, 0, 0}, Side::kLeft, {10, 111}, {0, 0.5F}},     // 4
    {{3, 2, 1, 2, 3}, Side::kLeft, {10, 271}, {0, 1}},        // 5
    {{0, 1, 2, 1, 0}, Side::kRight, {310, 111}, {1, 0.06F}},  // 6
    {{2, 1, 0, 1, 2}, Side::kRight, {310, 231}, {1, 1}},      // 7
    {{1, 2, 3, 2, 1}, Side::kLeft, {10, 167}, {0, 0.05F}},    // 8
    {{3, 2, 3, 2, 3}, Side::kRight, {310, 271}, {1, 0.95F}},  // 9
    {{2, 1, 2, 1, 2}, Side::kLeft, {10, 231}, {0, 1}},        // 10
    {{1, 0, 1, 0, 1}, Side::kRight, {310, 183}, {1, 1}},      // 11
    {{2, 3, 2, 3, 2}, Side::kLeft, {10, 199}, {0, 0}},        // 12
    {{1, 2, 1, 2, 1}, Side::kRight, {310, 151}, {1, 0}},      // 13
    {{0, 1, 0, 1, 0}, Side::kLeft, {10, 127}, {0, 0.3F}},     // 14
    {{2, 3, 2, 1, 0}, Side::kRight, {310, 95}, {1, 0}},       // 15
    {{1, 0, 1, 2, 3}, Side::kLeft, {10, 151}, {0, 0.25F}},    // 16
    {{3, 2, 1, 0, 1}, Side::kRight, {310, 175}, {1, 0.4F}},   // 17
    {{0, 1, 2, 3, 2}, Side::kRight, {310, 223}, {1, 0.65F}},  // 18
    {{3, 2, 1, 0, 0}, Side::kRight, {310, 103}, {1, 0}},      // 19
    {{0, 1, 2, 3, 3}, Side::kRight, {310, 247}, {1, 1}},      // 20
    {{3, 3, 2, 1, 0}, Side::kLeft, {10, 287}, {0, 1}},        // 21
    {{0, 0, 1, 2, 3}, Side::kLeft, {10, 103}, {0, 0}},        // 22
    {{3, 2, 2, 2, 1}, Side::kRight, {310, 159}, {1, 0}},      // 23
    {{0, 1, 1, 1, 2}, Side::kRight, {310, 199}, {1, 1}},      // 24
    {{2, 1, 1, 1, 0}, Side::kLeft, {10, 223}, {0, 1}},        // 25
    {{1, 2, 2, 2, 3}, Side::kLeft, {10, 175}, {0, 0}},        // 26
    {{3, 2, 1, 1, 1}, Side::kLeft, {10, 255}, {0, 1}},        // 27
    {{0, 1, 2, 2, 2}, Side::kRight, {310, 215}, {1, 1}},      // 28
    {{2, 2, 2, 1, 0}, Side::kRight, {310, 135}, {1, 0}},      // 29
    {{1, 1, 1, 2, 3}, Side::kRight, {310, 287}, {1, 1}},      // 30
    {{2, 1, 0, 0, 0}, Side::kLeft, {10, 207}, {0, 1}},        // 31
    {{1, 2, 3, 3, 3}, Side::kLeft, {10, 183}, {0, 0}},        // 32
    {{3, 3, 3, 2, 1}, Side::kLeft, {10, 279}, {0, 1}},        // 33
    {{0, 0, 0, 1, 2}, Side::kLeft, {10, 95}, {0, 0}},         // 34
    {{2, 3, 3, 2, 1}, Side::kRight, {310, 143}, {1, 0}},      // 35
    {{1, 0, 0, 1, 2}, Side::kLeft, {10, 159}, {0, 0.5F}},     // 36
    {{2, 1, 1, 2, 3}, Side::kRight, {310, 255}, {1, 1}},      // 37
    {{1, 2, 2, 1, 0}, Side::kRight, {310, 127}, {1, 0}},      // 38
    {{2, 2, 3, 2, 1}, Side::kLeft, {10, 239}, {0, 0.66F}},    // 39
    {{1, 1, 0, 1, 2}, Side::kRight, {310, 207}, {1, 1}},      // 40
    {{2, 1, 0, 1, 1}, Side::kLeft, {10, 191}, {0, 0.75F}},    // 41
    {{1, 2, 3, 2, 2}, Side::kRight, {310, 239}, {1, 0.75F}},  // 42
    {{2, 2, 1, 2, 3}, Side::kRight, {310, 279}, {1, 1}},      // 43
    {{1, 1, 2, 1, 0}, Side::kRight, {310, 119}, {1, 0}},      // 44
    {{3, 2, 1, 2, 2}, Side::kLeft, {10, 247}, {0, 1}},        // 45
    {{0, 1, 2, 1, 1}, Side::kLeft, {10, 119}, {0, 0}},        // 46
    {{2, 3, 2, 2, 2}, Side::kRight, {310, 191}, {1, 0}},      // 47
    {{1, 0, 1, 2, 2}, Side::kLeft, {10, 143}, {0, 0.33F}},    // 48
    {{3, 0, 3, 0, 3}, Side::kLeft, {10, 263}, {0, 0.9F}},     // 49
    {{0, 3, 0, 3, 0}, Side::kLeft, {10, 135}, {0, 0.15F}},    // 50
};

// The mask 0b111 covers reels 0, 1 and 2. The seven ordinary symbols get the ids 1000 to 1006 in
// symbolsOf, which makes the first five high and the last two low.
inline constexpr Layout kLayout3x5{.name = "3_5",
                                   .rows = 3,
                                   .reels = 5,
                                   .anticipationReel = 2,
                                   .stopSoundReelMask = 0b111,
                                   .ordinarySymbols = 7,
                                   .paylines = kPaylines3x5};
// With three reels the mask stops at reel 1, so the last reel never plays the special stop sound.
// Six ordinary symbols leave a single low one.
inline constexpr Layout kLayout3x3{.name = "3_3",
                                   .rows = 3,
                                   .reels = 3,
                                   .anticipationReel = 1,
                                   .stopSoundReelMask = 0b011,
                                   .ordinarySymbols = 6,
                                   .paylines = kPaylines3x3};
// Ten ordinary symbols split evenly into five high and five low, with ids up to 1009.
inline constexpr Layout kLayout4x5{.name = "4_5",
                                   .rows = 4,
                                   .reels = 5,
                                   .anticipationReel = 2,
                                   .stopSoundReelMask = 0b111,
                                   .ordinarySymbols = 10,
                                   .paylines = kPaylines4x5};

// Holds pointers rather than copies, so an entry here is the same object that a machine's `layout`
// points to and the two can be compared by address. A new layout must be added by hand to be found
// by a loop over this list.
inline constexpr std::array kLayouts{&kLayout3x5, &kLayout3x3, &kLayout4x5};

}  // namespace catalogue
