/*
 * Decides what stands on a landscape and paints it. Table rows become props at fixed places, then
 * each region is sown with plants by random trial, where a plant must keep clear of the landmarks
 * and of plants accepted before it. The result is sorted for painting, so a caller must paint it
 * in the order given. Painting looks a name up among the scenery painters first and otherwise
 * hands it on as a sticker.
 */
#include "tools/art/map/Props.h"

#include <map>

#include "tools/art/paint/Figures.h"

namespace art {
namespace {

void peak(Canvas& canvas, const Prop& prop, Color cap) {
  const Rect box = Rect::standing(prop.foot, prop.height * 1.55, prop.height);
  const Color stone = prop.color.value_or(0x7f8cc0);
  // The mountain gets a canvas of its own because the outline and the erasing below work on all
  // that is there; done on the landscape, they would cut into the ground.
  Canvas piece({box.w, box.h});
  mountain(piece, piece.bounds().inset(1, 0), stone, cap);
  piece.outlineAll(stone.darker(0.5), 0.5);
  // The foot melts into whatever ground it stands on.
  piece.blended(Blend::Erase, 1, [&] {
    piece.fill(rectangle(piece.bounds().part(0, 0.88, 1, 0.12)), vertical({kBlack.alpha(0), kBlack}));
  });
  canvas.draw(piece, box);
}

void cottage(Canvas& canvas, const Prop& prop) {
  const Color roof = prop.color.value_or(kRed);
  cutout(canvas, Rect::standing(prop.foot, prop.height * 1.2, prop.height), {.outline = kBrown, .outlineWidth = 0.45},
         [&](Canvas& house) {
           house.fill(Path("M8 52 L32 16 56 52 V100 H8 Z"), shaded(kCream));
           house.fill(Path("M56 50 H94 V94 L56 100 Z"), kCream.darker(0.2));
           house.fill(Path("M30 8 H78 L100 52 56 56 32 22 6 58 0 50 Z"), shaded(roof));
           house.fill(Path("M24 100 V74 Q32 62 40 74 V100 Z"), kWood.darker(0.2));
           house.fill(Path("M66 66 L84 64 V80 L66 82 Z O32 48 6"), 0xffd95a);
         });
}

void towerBlock(Canvas& canvas, const Prop& prop) {
  const Color wall = prop.color.value_or(0x7fb4e8);
  cutout(canvas, Rect::standing(prop.foot, prop.height * 0.46, prop.height), {.outline = kNavy, .outlineWidth = 0.45},
         [&](Canvas& block) {
           block.fill(rectangle({0, 8, 70, 92}), shaded(wall));
           block.fill(Path("M70 8 L100 0 V92 L70 100 Z"), wall.darker(0.3));
           block.fill(Path("M0 8 L30 0 H100 L70 8 Z"), wall.lighter(0.55));
           for (int window = 0; window < 21; ++window) {
             // Three windows to a floor make seven floors. Window 20 is on floor 6 at x 48 and y
             // 84, still inside the front wall, which ends at 70 and 100.
             const int floor = window / 3;
             block.fill(rectangle({8.0 + window % 3 * 20, 15.0 + floor * 11.5, 13, 7}),
                        window % 4 ? Color(0xeaf8ff) : Color(0xffdf70));
           }
         });
}

void floe(Canvas& canvas, const Prop& prop) {
  const Path top =
      Path("M0 50 L22 8 64 0 100 36 82 88 34 100 Z").placed(Rect::standing(prop.foot, prop.height * 2, prop.height));
  // The same shape, 2.5 lower and painted first, shows below the top as the thickness of the ice.
  canvas.outlined(top.moved({0, 2.5}), 0x8fd0f0, kWhite.alpha(0.6), 1.2);
  canvas.fill(top, vertical({kWhite, 0xdff2ff}));
}

// A name listed here does not reach the sticker style in paintProp, so among these "flip" matters
// to the palm alone, which leans the other way.
const std::map<std::string, void (*)(Canvas&, const Prop&)> kScenery{
    {"tree", [](Canvas& c, const Prop& p) { tree(c, p.foot, p.height, p.color.value_or(0x4cb944)); }},
    {"pine", [](Canvas& c, const Prop& p) { pine(c, p.foot, p.height); }},
    {"snowpine", [](Canvas& c, const Prop& p) { pine(c, p.foot, p.height, 0x1f7a62, true); }},
    {"palm", [](Canvas& c, const Prop& p) { palm(c, p.foot, p.height, p.is("flip") ? -0.15 : 0.15); }},
    {"bush", [](Canvas& c, const Prop& p) { bush(c, p.foot, p.height * 1.5, p.color.value_or(0x3da63f)); }},
    {"rock", [](Canvas& c, const Prop& p) { rock(c, p.foot, p.height * 1.4, p.color.value_or(0x8f96a8)); }},
    {"cloud",
     [](Canvas& c, const Prop& p) {
       glow(c, Rect::around(p.foot + Point{4, 10}, p.height * 2.8, p.height * 0.8), kNavy.alpha(0.25));
       cloud(c, p.middle(), p.height * 2.5);
     }},
    {"peak", [](Canvas& c, const Prop& p) { peak(c, p, kWhite); }},
    {"crag", [](Canvas& c, const Prop& p) { peak(c, p, kClear); }},
    {"cottage", cottage},
    {"block", towerBlock},
    {"floe", floe},
};

/// Reads a height and options from the cell `first` on.
Prop propOf(const Table& row, Point foot, int first) {
  // The cells after the height may come in any order: one that starts with '#' is the colour, and
  // the last such cell wins; the others are options. A prop's row has its height in cell 3, a
  // plant's in cell 1, as plants have no place of their own.
  Prop prop{row[0].text(), foot, row[first].number()};
  for (int i = first + 1; i < row.size(); ++i) {
    if (row[i].text().starts_with('#')) {
      prop.color = row[i].color();
    } else {
      prop.options.push_back(row[i].text());
    }
  }
  return prop;
}

bool hasRoom(const Chart& chart, const Prop& plant, std::span<const Prop> landmarks, std::span<const Prop> plants) {
  // The ground must reach 6 to either side of the foot, 5 below it and 4 above, so that nothing
  // grows on the very edge of a cliff.
  for (const Point margin : {Point{-6, 0}, Point{6, 0}, Point{0, 5}, Point{0, -4}}) {
    if (!chart.isLand(plant.foot + margin)) return false;
  }
  const auto hides = [&](const Prop& landmark) {
    // Measured between the middles, since what counts is whether one picture covers the other. A
    // landmark 40 high keeps plants 30 away; one in the air keeps none away.
    return !landmark.is("air") && (landmark.middle() - plant.middle()).length() < landmark.height * 0.55 + 8;
  };
  // The distance depends on the new plant's height, not on the one already there: a plant 20 high
  // needs 10 between the feet.
  const auto crowds = [&](const Prop& other) { return (other.foot - plant.foot).length() < plant.height * 0.5; };
  return chart.isClear(plant.foot, 2) && chart.isClear(plant.middle(), plant.height * 0.36) &&
         std::ranges::none_of(landmarks, hides) && std::ranges::none_of(plants, crowds);
}

}  // namespace

std::vector<Prop> placeProps(const Chart& chart) {
  std::vector<Prop> props;
  for (const Table& row : chart.table["props"].rows()) props.push_back(propOf(row, Chart::at(row, 1), 3));

  std::vector<Prop> plants;
  Scatter scatter(chart.world.index);
  for (const Table& region : chart.table["regions"].rows()) {
    const Rect area = Chart::areaOf(region);
    const Table kinds = region["plants"];
    // A failed attempt is not repeated, so "sow" is the most plants a region can get, not a
    // promised number.
    for (int attempt = 0; attempt < region["sow"].number(); ++attempt) {
      // The root spreads plants evenly over the region's ellipse. A plain random reach would crowd
      // them at the centre; this way a quarter of them fall within half the radius, which holds a
      // quarter of the area.
      const double reach = std::sqrt(scatter.between(0, 0.25));
      const Point offset = polar(reach, scatter.between(0, 360));
      Prop plant = propOf(kinds[scatter.below(kinds.size())], area.at(0.5 + offset.x, 0.5 + offset.y), 1);
      // Scaled before hasRoom is asked, so that the test sees the final size.
      plant.height *= scatter.between(0.8, 1.15);
      if (scatter.below(2) == 0) plant.options.emplace_back("flip");
      if (hasRoom(chart, plant, props, plants)) plants.push_back(plant);
    }
  }

  // Joined only now, because hasRoom needs landmarks and plants apart while sowing.
  props.insert(props.end(), plants.begin(), plants.end());
  // False sorts before true, so props in the air come last; the others go by their foot, and a
  // lower one covers those behind it. Being stable, the sort keeps table props before plants on
  // equal keys.
  std::ranges::stable_sort(props, {}, [](const Prop& prop) { return std::pair(prop.is("air"), prop.foot.y); });
  return props;
}

void paintProp(Canvas& canvas, const Prop& prop) {
  // The foam goes down before the prop, which then covers its far edge.
  if (prop.is("afloat")) {
    const Path wake = ellipse(Rect::around(prop.foot - Point{0, 1}, prop.height * 1.2, prop.height * 0.3));
    canvas.fill(wake, kWhite.alpha(0.35));
    canvas.dashed(wake, kWhite.alpha(0.85), 1, 9, 4);
  }
  if (kScenery.contains(prop.name)) return kScenery.at(prop.name)(canvas, prop);

  StickerStyle style{.mirror = prop.is("flip")};
  if (prop.is("air") || prop.is("afloat")) style.shadow = kClear;
  if (!isFigure(prop.name)) {
    style.outline = 0x2c2038;
    style.outlineWidth = 0.5;
  }
  standing(canvas, prop.name, prop.foot, prop.height, style);
}

}  // namespace art
