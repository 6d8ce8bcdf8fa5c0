/*
 * Turns the rows of a table into a painted scene. The first cell of a row is looked up among the
 * bands, then among the scenery, and any other name is painted as a figure or an emoji. The row is
 * parsed into a `Band` or a `Thing` to suit, and the painter found in the table gets that value.
 * `subjectsOf` consults the same two tables, so it reports exactly the rows that `paintScene`
 * paints as motifs.
 */
#include "tools/art/paint/Scene.h"

#include <map>
#include <optional>

#include "tools/art/paint/Figures.h"

namespace art {
namespace {

struct Band {
  Rect area;
  Color color;
  unsigned seed;

  // One item for each `pointsEach` square points: an area of 260 by 100 at 520 gives 50. Small
  // bands can round down to none.
  int count(double pointsEach) const { return static_cast<int>(area.w * area.h / pointsEach); }
  // One peak for every 55 points of width, but at least two.
  int peaks() const { return std::max(2, static_cast<int>(area.w / 55)); }
};

struct Thing {
  Point at;
  double size;
  // Stays empty when the row names no colour. Most painters then use a default; those that call
  // `value()` throw instead, which makes the colour compulsory for "glow", "rays" and "mountain".
  std::optional<Color> color;
  std::vector<std::string> options;

  bool is(const std::string& option) const { return std::ranges::count(options, option) > 0; }
};

// Lines up houses of random width and height from just left of the band to past its right edge.
// All draws come from one generator in a fixed order, so a change to the window grid also changes
// every house after the first.
void skyline(Canvas& canvas, const Band& band) {
  Scatter scatter(band.seed);
  // Each house starts one point inside the one before, so that no sky shows between them.
  for (Rect house{band.area.x - 4}; house.x < band.area.right(); house.x = house.right() - 1) {
    house.w = scatter.between(11, 22);
    house.h = band.area.h * scatter.between(0.4, 1);
    house.y = band.area.bottom() - house.h;
    canvas.fill(rectangle(house), shaded(band.color.darker(scatter.between(0, 0.12))));
    for (int row = 1; row * 5 < house.h; ++row) {
      // The limit keeps a window clear of the right wall: a house 11 wide gets two columns, at 3
      // to 5 and 7 to 9.
      for (int column = 1; column * 4 + 2 < house.w; ++column) {
        const Rect window{house.x + column * 4 - 1, house.y + row * 5 - 2, 2, 2.5};
        // Two windows in three are lit on average; the rest are left as plain wall.
        if (scatter.below(3) > 0) canvas.fill(rectangle(window), Color(0xfff0b0).alpha(0.65));
      }
    }
  }
}

// Paints the curtain as upright strips one point wide. The slowly changing terms shift the top of
// each strip, and the quick ones vary its strength.
void aurora(Canvas& canvas, const Band& band) {
  const Brush curtain =
      vertical({kPurple.alpha(0), band.color.alpha(0.22), band.color.alpha(0.6), band.color.alpha(0)});
  for (int x = 0; x < band.area.w; ++x) {
    const double drift = 0.2 + 0.14 * swing(x / 190.0) + 0.06 * swing(x / 67.0);
    canvas.faded(0.8 + 0.2 * swing(x / 13.0) * swing(x / 41.0), [&] {
      // Strips count from 0 rather than from the area's left edge, which agrees because `bandOf`
      // starts every band at 0.
      canvas.fill(rectangle({1.0 * x, band.area.y + drift * band.area.h, 1, band.area.h * 0.6}), curtain);
    });
  }
}

void tulipField(Canvas& canvas, const Band& band) {
  constexpr Color kBlooms[] = {kRed, kGold, kPink, kWhite, kPurple, kOrange};
  const Rect area = band.area;
  canvas.fill(rectangle(area), shaded(kGreen));
  // Rows reach far beyond the sides near the viewer, yet all are needed: at the far end they stand
  // 0.06 of the width apart, so row 8 lies at 0.98.
  for (int row = -8; row <= 8; ++row) {
    const Color bloom = kBlooms[(row + 8) % std::size(kBlooms)];
    for (int step = 0; step < 16; ++step) {
      // Runs from 0 to 1, as 15 squared is 225. Squaring crowds the blooms together at the far
      // end, while the spacing grows to 0.16 and the radius from 1.6 to 4.6.
      const double nearness = step * step / 225.0;
      for (const double side : {-0.22, 0.0, 0.22}) {
        const Point at = area.at(0.5 + (row + side) * (0.06 + 0.1 * nearness), 0.04 + nearness);
        canvas.fill(circle(at, 1.6 + 3 * nearness), shaded(bloom));
      }
    }
  }
}

void road(Canvas& canvas, const Band& band) {
  const Rect area = band.area;
  canvas.fill(rectangle(area), vertical({0x5a6074, 0x343848}));
  canvas.dashed(polyline({area.at(0, 0.6), area.at(1, 0.6)}), kCream, 1.2, 12, 12);
  const Path kerb = polyline({area.at(0, 0), area.at(1, 0)});
  canvas.stroke(kerb, kWhite, 3);
  // Goes over the white line at the same width, so white shows in the gaps between the red dashes.
  canvas.dashed(kerb, kRed, 3, 6, 12);
}

void beam(Canvas& canvas, const Thing& lamp) {
  const Color light = 0xfff4b0;
  // The two sectors are 180 degrees apart and form one straight shaft through the lamp. The glow's
  // box reaches 1.3 times `size` from the lamp, so the clip, not the glow, sets the length of the
  // beams.
  canvas.clipped(sector(lamp.at, lamp.size, 255, 273).add(sector(lamp.at, lamp.size, 75, 93)),
                 [&] { glow(canvas, Rect::around(lamp.at, lamp.size * 2.6), light.alpha(0.7)); });
  // Painted outside the clip, so the lamp shines all round.
  glow(canvas, Rect::around(lamp.at, 50), light);
}

void paintPalm(Canvas& canvas, const Thing& thing) {
  // Leans the crown towards the middle of the picture from either side.
  const double towardsMiddle = thing.at.x < canvas.center().x ? 0.14 : -0.14;
  palm(canvas, thing.at, thing.size, towardsMiddle, thing.color.value_or(0x2fa84a));
}

void paintMountain(Canvas& canvas, const Thing& thing) {
  const bool bare = thing.is("bare");
  mountain(canvas, Rect::standing(thing.at, thing.size * (bare ? 1.7 : 2.6), thing.size), thing.color.value(),
           bare ? kClear : kWhite);
}

// Painters for rows that span the picture. A name added here or to `kScenery` hides a figure or
// emoji of the same name. A wave begins an eighth of its top further left, so at tops 160 and 176
// the scallops start at -20 and -22 and do not line up.
const std::map<std::string, void (*)(Canvas&, const Band&)> kBands{
    {"hills", [](Canvas& c, const Band& b) { hills(c, b.area, std::min(b.area.h * 0.36, 16.0), b.color, b.seed); }},
    {"range", [](Canvas& c, const Band& b) { mountainRange(c, b.area, b.peaks(), b.color, kWhite, b.seed); }},
    {"ridge", [](Canvas& c, const Band& b) { mountainRange(c, b.area, b.peaks(), b.color, kClear, b.seed); }},
    {"water", [](Canvas& c, const Band& b) { water(c, b.area, b.color, b.seed); }},
    {"wave", [](Canvas& c, const Band& b) { wave(c, b.area.inset(-b.area.y / 8, 0), 24, b.color); }},
    {"stars", [](Canvas& c, const Band& b) { starrySky(c, b.area, b.seed); }},
    {"specks",
     [](Canvas& c, const Band& b) {
       specks(c, {b.area, b.count(520), 1.4, b.seed}, b.color.alpha(0.85));
     }},
    {"confetti",
     [](Canvas& c, const Band& b) {
       confetti(c, {b.area, b.count(600), 2.4, b.seed});
     }},
    {"skyline", skyline},
    {"aurora", aurora},
    {"field", tulipField},
    {"road", road},
};

const std::map<std::string, void (*)(Canvas&, const Thing&)> kScenery{
    {"sun", [](Canvas& c, const Thing& t) { sun(c, t.at, t.size, t.color.value_or(0xffe680)); }},
    {"moon", [](Canvas& c, const Thing& t) { moon(c, t.at, t.size); }},
    {"cloud", [](Canvas& c, const Thing& t) { cloud(c, t.at, t.size, t.color.value_or(kWhite)); }},
    {"glow", [](Canvas& c, const Thing& t) { glow(c, Rect::around(t.at, t.size * 2), t.color.value()); }},
    {"rays", [](Canvas& c, const Thing& t) { rays(c, t.at, t.size, 22, t.color.value().alpha(0.35)); }},
    {"tree", [](Canvas& c, const Thing& t) { tree(c, t.at, t.size, t.color.value_or(0x4cb944)); }},
    {"pine", [](Canvas& c, const Thing& t) { pine(c, t.at, t.size); }},
    {"snowpine", [](Canvas& c, const Thing& t) { pine(c, t.at, t.size, 0x1f7a62, true); }},
    {"bush", [](Canvas& c, const Thing& t) { bush(c, t.at, t.size); }},
    {"rock", [](Canvas& c, const Thing& t) { rock(c, t.at, t.size, t.color.value_or(0x8f96a8)); }},
    {"grass", [](Canvas& c, const Thing& t) { grass(c, t.at, t.size, t.color.value_or(0x3da63f)); }},
    {"mountain", paintMountain},
    {"palm", paintPalm},
    {"beam", beam},
};

// Reads top and bottom and keeps the height between them. The whole part of the top is the seed,
// so bands at different heights get different patterns, and moving a band by a point or more
// changes its pattern.
Band bandOf(const Table& row, double width) {
  const double top = row[1].number();
  return {{0, top, width, row[2].number() - top}, row.size() > 3 ? row[3].color() : kWhite, static_cast<unsigned>(top)};
}

// Needs four cells; the rest may come in any order. A cell that starts with '#' is the colour, the
// last one winning, and everything else is kept as an option. Unknown options are simply never
// asked for.
Thing thingOf(const Table& row) {
  Thing thing{{row[1].number(), row[2].number()}, row[3].number()};
  for (int i = 4; i < row.size(); ++i) {
    if (row[i].text().starts_with('#')) {
      thing.color = row[i].color();
    } else {
      thing.options.push_back(row[i].text());
    }
  }
  return thing;
}

void paintMotif(Canvas& canvas, const std::string& motif, const Thing& thing) {
  StickerStyle style{.mirror = thing.is("flip")};
  if (thing.is("air") || thing.is("far")) style.shadow = kClear;
  // Only a near emoji gets this dark outline, 0.7 wide at size 50. Figures and far things keep the
  // outline settings of a plain `StickerStyle`.
  if (!isFigure(motif) && !thing.is("far")) {
    style.outline = 0x2c2038;
    style.outlineWidth = 0.3 + thing.size * 0.008;
  }
  canvas.faded(thing.is("far") ? 0.45 : 1, [&] { standing(canvas, motif, thing.at, thing.size, style); });
}

}  // namespace

std::vector<Subject> subjectsOf(const Table& rows) {
  std::vector<Subject> subjects;
  for (const Table& row : rows.rows()) {
    const std::string name = row[0].text();
    // Must test the same tables as `paintScene`, or the subjects would no longer match what is
    // painted.
    if (kBands.contains(name) || kScenery.contains(name)) continue;
    const Thing thing = thingOf(row);
    subjects.push_back({name, standingBox(name, thing.at, thing.size)});
  }
  return subjects;
}

void paintScene(Canvas& canvas, const Table& rows) {
  for (const Table& row : rows.rows()) {
    const std::string name = row[0].text();
    if (kBands.contains(name)) {
      kBands.at(name)(canvas, bandOf(row, canvas.bounds().w));
    } else if (kScenery.contains(name)) {
      kScenery.at(name)(canvas, thingOf(row));
    } else {
      paintMotif(canvas, name, thingOf(row));
    }
  }
}

}  // namespace art
