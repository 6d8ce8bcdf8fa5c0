/*
 * Paints the symbols that land on the reels, choosing a style by the symbol's id, its height and
 * the machine's layout. paintOrdinary picks between a tall scene, a coloured tile, a playing card
 * letter and a bare sticker. paintSpecial layers a ground, the motif and a caption, all driven by
 * one phase, and paintHalo draws the separate ring of light. The functions share no state beyond
 * the constants, so equal arguments lead to the same calls on the canvas.
 */
#include "tools/art/machines/Symbols.h"

#include <array>

#include "tools/art/paint/Board.h"
#include "tools/art/paint/Scene.h"

namespace art {
namespace {

/// One for each of the better symbols; none is the wild's purple.
constexpr Color kTileColors[] = {0xffb81c, 0xff6a5c, 0x3a98ff, 0x56d04a, 0x2fd4cc};
// The number of tile colours also decides how many ordinary ranks count as better symbols.
constexpr int kHighRanks = std::size(kTileColors);

struct CourtCard {
  const char* letter;
  Color color;
};
// In order of rank, directly after the better symbols. They are used only where a layout has
// exactly this many lower ranks.
constexpr CourtCard kCourtCards[] = {{"A", kRed}, {"K", kOrange}, {"Q", kPink}, {"J", kBlue}, {"10", kGreen}};

// Leaves room for the rim and shadow, which lie partly outside the tile's shape.
constexpr double kTileMargin = 2.6;

Path cutCorners(Rect box, bool hollow) {
  const double cut = box.shortSide() * 0.16;
  Path path;
  const Point corners[] = {box.at(1, 0), box.at(1, 1), box.at(0, 1), box.at(0, 0)};
  for (int i = 0; i < 4; ++i) {
    // The outline goes clockwise from the top right corner. It reaches a corner along one edge and
    // leaves along the next at an angle 90 degrees smaller: 270 then 180 at the top right, 360
    // then 270 at the bottom right. A hollow corner joins the same two points by an arc around the
    // corner itself.
    const double arriving = 270 + 90 * i;
    if (hollow) {
      path.arc(corners[i], cut, arriving, arriving - 90);
    } else {
      path.lineTo(corners[i] + polar(cut, arriving)).lineTo(corners[i] + polar(cut, arriving - 90));
    }
  }
  return path.close();
}

// All the shapes are built before one is chosen, and an unknown name in the recipe throws.
Path tileShape(const Theme& theme, Rect box) {
  return choose<Path>(
      theme.table["tile"],
      {{"rounded", rounded(box, 8)},
       {"oval", rounded(box, box.shortSide() * 0.42)},
       {"cut", cutCorners(box, false)},
       {"ticket", cutCorners(box, true)},
       {"shield", Path("M0 7 Q26 7 50 0 Q74 7 100 7 V58 Q98 88 50 100 Q2 88 0 58 Z").placed(box)},
       {"arch", Path("M0 100 V36 Q0 14 24 10 Q42 7 50 0 Q58 7 76 10 Q100 14 100 36 V100 Z").placed(box)}});
}

/// Paints a shape in a metal rim, with whatever `inside` paints showing through it.
void framed(Canvas& canvas, const Path& shape, Color trim, const Canvas::Drawing& inside) {
  canvas.shadow(shape, kShadow, 1, {0, 1}, 1);
  canvas.clipped(shape, inside);
  canvas.innerShadow(shape, kShadow, 3, {0, 1});
  // The dark stroke is wider than the metal one laid over it, which leaves a thin dark line of
  // about 0.55 on both sides of the rim.
  canvas.stroke(shape, trim.darker(0.65), 3);
  canvas.stroke(shape, metal(trim), 1.9);
}

void sunburst(Canvas& canvas, Color color, double centerLight, double degrees = 0) {
  const Rect box = canvas.bounds();
  canvas.fill(vertical({color.lighter(0.15), color.darker(0.15)}));
  rays(canvas, box.center(), std::max(box.w, box.h) * 0.8, 12, kWhite.alpha(0.36), degrees);
  glow(canvas, box.inset(-4), color.lighter(centerLight));
}

/// How much of a motif would be lost on a ground of that colour, from 0 to 1.
double camouflage(const std::string& motif, Color ground) {
  constexpr double kClearlyApart = 0.65;
  Canvas thumbnail({8, 8});
  // The shadow is switched off because its pixels would be measured as part of the motif.
  sticker(thumbnail, motif, thumbnail.bounds(), {.shadow = kClear});
  double lost = 0;
  int opaque = 0;
  for (const std::uint32_t pixel : thumbnail.bitmap().pixels) {
    // Soft edges are skipped, since only nearly opaque pixels show the motif's own colour.
    if (pixel >> 24 < 0xf0) continue;
    const Color color(static_cast<int>(pixel & 0xffffff));
    // A pixel of exactly the ground's colour counts as 1, one at a distance of 0.325 as 0.5, and
    // one at 0.65 or more as 0.
    lost += std::max(0.0, 1 - std::hypot(color.r - ground.r, color.g - ground.g, color.b - ground.b) / kClearlyApart);
    ++opaque;
  }
  // A motif without opaque pixels gives 0 here instead of a division by zero.
  return lost / std::max(opaque, 1);
}

/// Deals the tile colours to the machine's better symbols so that they stand out best: no green snake on green.
Color tileColorOf(const Theme& theme, int rank) {
  double lost[kHighRanks][kHighRanks] = {};
  // On machines with stacks the first rank is skipped. Its row stays at zero, so it has no say in
  // the deal and takes the colour that the others leave.
  for (int i = theme.machine.stackHeight > 1 ? 1 : 0; i < kHighRanks; ++i) {
    for (int tile = 0; tile < kHighRanks; ++tile)
      lost[i][tile] = camouflage(theme.motifOf(kSymbolFirstOrdinary + i), kTileColors[tile]);
  }
  using Deal = std::array<int, kHighRanks>;
  const auto lostBy = [&](const Deal& deal) {
    double sum = 0;
    for (int i = 0; i < kHighRanks; ++i) sum += lost[i][deal[i]];
    return sum;
  };
  // Must hold each index once in rising order, because next_permutation stops after the last
  // arrangement. If a colour is added, its index belongs here too; a missing entry would silently
  // be 0.
  Deal deal{0, 1, 2, 3, 4};
  Deal best = deal;
  while (std::next_permutation(deal.begin(), deal.end())) {
    // Only a strictly better deal replaces the best, so on a tie the earlier one stays. With five
    // colours there are 120 deals to compare.
    if (lostBy(deal) < lostBy(best)) best = deal;
  }
  // The whole deal is worked out again for each symbol. It depends on the theme alone, so the
  // calls agree and no two ranks share a colour.
  return kTileColors[best[rank]];
}

void paintStack(Canvas& canvas, const Theme& theme) {
  const Rect box = canvas.bounds();
  framed(canvas, rounded(box.inset(kTileMargin), 7), kGold, [&] {
    canvas.fill(theme.sky);
    rays(canvas, box.center(), box.h * 0.7, 16, kWhite.alpha(0.4));
    paintScene(canvas, theme.table["stack"]);
  });
  sparkle(canvas, {8, 8}, 7);
}

void paintHigh(Canvas& canvas, const Theme& theme, const std::string& motif, int rank) {
  const Color color = tileColorOf(theme, rank);
  const Rect tile = canvas.bounds().inset(kTileMargin);
  framed(canvas, tileShape(theme, tile), theme.trim, [&] { sunburst(canvas, color, 0.85); });
  sticker(canvas, motif, tile.inset(4.5, 4), {.outline = color.darker(0.72), .outlineWidth = 0.9});
}

void paintCourtCard(Canvas& canvas, const Theme& theme, const std::string& motif, const CourtCard& card) {
  const Rect face = canvas.bounds().inset(kSymbolSideRoom, 0);
  const Color color = card.color;
  letter(canvas, card.letter, face.part(0, 0.1, 0.72, 0.78),
         {.font = theme.font,
          .fill = vertical({color.lighter(0.6), color, color.darker(0.15)}),
          .outline = color.darker(0.65),
          .outlineWidth = 0.045,
          .depth = 0.04,
          .halo = kWhite});
  // Placed between the letter and the motif, so that this shadow is made from the letter alone.
  canvas.shadowAll();
  sticker(canvas, motif, face.part(0.5, 0.42, 0.5, 0.48), {.outline = kWhite});
}

Color colorOfSpecial(int symbolId) {
  if (symbolId == kSymbolWild) return kPurple;
  return symbolId == kSymbolScatter ? Color(0x1466e8) : Color(0xe81e4a);
}

void paintWildGround(Canvas& canvas, double phase) {
  const Rect tile = canvas.bounds().inset(kTileMargin);
  // Twelve rays repeat every 30 degrees, so the 60 degrees of a full phase end on the same picture
  // and the dance loops without a jump.
  framed(canvas, rounded(tile, 6), kGold, [&] { sunburst(canvas, kPurple.darker(0.2), 0.5, 60 * phase); });
}

void paintRosette(Canvas& canvas, Color color, int tips, double waist, double phase) {
  const Rect box = canvas.bounds().inset(2);
  const Rect oval = Rect::around(box.center(), std::min(box.w, box.h * 1.4), box.h);
  // 720 / tips is twice the distance between tips: 60 degrees for 12 tips, 30 for 24, so this turn
  // loops too. Turning happens in the square, before the star is stretched, so the oval keeps
  // still while the tips travel around it.
  const Path burst = star({50, 50}, 50, tips, waist).rotated(720.0 / tips * phase, {50, 50}).placed(oval);
  canvas.shadow(burst, kShadow, 1, {0, 1});
  canvas.outlined(burst, metal(), kBrown, 0.6);
  // The face stays 2 units inside the notches between the tips: a waist of 0.76 puts them at 38
  // and the face at 36.
  const Path face = circle({50, 50}, 50 * waist - 2).placed(oval);
  canvas.outlined(face, radial({color.lighter(0.65), color, color.darker(0.3)}), kBrown, 0.5);
}

void paintNameplate(Canvas& canvas, Rect box, const std::string& name, Color color) {
  const Path plate = rounded(box, 4);
  canvas.shadow(plate, kShadow, 1, {0, 1});
  canvas.stroke(plate, kBrown, 2.6);
  canvas.outlined(plate, shaded(color.darker(0.15)), metal(), 0.8);
  letter(canvas, name, box.inset(1.5, 0.8), captionStyle(color));
}

}  // namespace

void paintOrdinary(Canvas& canvas, const Theme& theme, const catalogue::Symbol& symbol) {
  const int rank = symbol.id - kSymbolFirstOrdinary;
  const int lowRanks = theme.machine.layout->ordinarySymbols - kHighRanks;
  // Height is tested first, as a tall symbol of a better rank would otherwise be given a tile.
  // With 10 ordinary symbols, ranks 5 to 9 become A to 10; with 9 or 11, they are plain stickers.
  if (symbol.height > 1) {
    paintStack(canvas, theme);
  } else if (rank < kHighRanks) {
    paintHigh(canvas, theme, theme.motifOf(symbol.id), rank);
  } else if (lowRanks == std::ssize(kCourtCards)) {
    paintCourtCard(canvas, theme, theme.motifOf(symbol.id), kCourtCards[rank - kHighRanks]);
  } else {
    sticker(canvas, theme.motifOf(symbol.id), canvas.bounds().inset(10),
            {.outline = theme.cabinet.darker(0.6), .outlineWidth = 1});
  }
}

void paintSpecial(Canvas& canvas, const Theme& theme, int symbolId, double phase) {
  const Rect box = canvas.bounds();
  const Color color = colorOfSpecial(symbolId);
  if (symbolId == kSymbolWild) paintWildGround(canvas, phase);
  if (symbolId == kSymbolScatter) paintRosette(canvas, color, 12, 0.76, phase);
  if (symbolId == kSymbolBonus) paintRosette(canvas, color, 24, 0.9, phase);

  // The motif tilts to both sides, but the absolute value makes it grow on either swing, by 2
  // units a side at a leap of 1.
  const double leap = std::abs(swing(phase));
  sticker(canvas, theme.motifOf(symbolId), box.part(0.15, 0.09, 0.7, 0.64).inset(-2 * leap),
          {.outline = kWhite, .outlineWidth = 1, .degrees = 10 * swing(phase)});

  if (symbolId == kSymbolWild) {
    letter(canvas, "WILD", box.inset(kSymbolSideRoom, 0).part(0, 0.58, 1, 0.39),
           {.outline = color.darker(0.75), .outlineWidth = 0.12});
  } else {
    const double width = std::min(box.w - 2 * kSymbolSideRoom, 76.0);
    const Rect plate = Rect::standing({box.center().x, box.h - 3.5}, width, box.h * 0.24);
    paintNameplate(canvas, plate, symbolId == kSymbolScatter ? "SCATTER" : "BONUS", color);
  }
  sparkle(canvas, box.at(0.17, 0.18), 5 + 3 * leap);
  sparkle(canvas, box.at(0.85, 0.42), 4 + 4 * leap);
}

void paintHalo(Canvas& canvas, int symbolId) {
  const Color light = colorOfSpecial(symbolId).lighter(0.45);
  canvas.within(canvas.bounds(), [&] {
    const Point center{50, 50};
    canvas.fill(circle(center, 50),
                {Brush::Kind::Radial, {{0.56, light.alpha(0)}, {0.78, light.alpha(0.75)}, {1, light.alpha(0)}}});
    for (int comet = 0; comet < 360; comet += 120) {
      // Sixteen pieces of 6 degrees make a tail of 96, leaving 24 before the next comet. The
      // pieces thin from 3.4 to 0.55 and lose their paleness towards the end.
      for (int step = 0; step < 16; ++step) {
        const double head = comet - step * 6.0;
        canvas.stroke(Path().arc(center, 39, head - 6, head), kGold.lighter(0.9 - step / 18.0), 3.4 - step * 0.19);
      }
      sparkle(canvas, center + polar(39, comet), 11, kCream);
    }
  });
}

}  // namespace art
