#pragma once

#include "tools/art/map/Chart.h"

namespace art {

/// Something that stands on a landscape: a piece of scenery, a figure or an emoji.
/// Its row in a table is [name, x, y, height, options...]. The options are a colour, "flip", "afloat" (in a ring of
/// foam), "air" (above all else, without a shadow) and "lit" (it shines at night).
struct Prop {
  std::string name;
  Point foot;
  double height = 0;
  std::optional<Color> color;
  std::vector<std::string> options;

  bool is(const std::string& option) const { return std::ranges::count(options, option) > 0; }
  Point middle() const { return foot - Point{0, height / 2}; }
};

/// The table's props, and each region's plants wherever there is room between them, from the back to the front.
std::vector<Prop> placeProps(const Chart& chart);
void paintProp(Canvas& canvas, const Prop& prop);

}  // namespace art
