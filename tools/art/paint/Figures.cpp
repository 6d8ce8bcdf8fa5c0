/*
 * Draws figures from a JSON table that is loaded at the first lookup and then kept. `paintFigure`
 * walks a figure's parts in order, so later ones cover earlier ones; a part that names a figure
 * recurses, and the rest go to `paintPart`.
 */
#include "tools/art/paint/Figures.h"

#include "tools/art/paint/Table.h"

namespace art {
namespace {

constexpr double kOutlineWidth = 0.7;

const Table& figures() {
  static const Table kFigures = Table::load("paint/figures.json");
  return kFigures;
}

void paintPart(Canvas& canvas, const Table& part, double mirrorAxis) {
  const Color color = part[0].color();
  std::vector<Path> shapes{Path(part[1].text())};
  double lineWidth = 0;
  bool flat = false;
  for (int i = 2; i < part.size(); ++i) {
    if (part[i].isNumber()) {
      lineWidth = part[i].number();
    } else if (part[i].text() == "flat") {
      flat = true;
    } else if (part[i].text() == "both") {
      shapes.push_back(shapes.front().mirrored(mirrorAxis));
    } else {
      throw std::runtime_error("a figure has the unknown option " + part[i].text());
    }
  }
  const Brush lit = diagonal({color.lighter(0.4), color, color.darker(0.2)});
  for (const Path& shape : shapes) {
    // A line width wins over "flat" when a part has both.
    if (lineWidth > 0) {
      canvas.stroke(shape, color, lineWidth);
    } else if (flat) {
      canvas.fill(shape, color);
    } else {
      canvas.outlined(shape, lit, color.darker(0.5), kOutlineWidth);
    }
  }
}

}  // namespace

bool isFigure(const std::string& name) { return figures().has(name); }

Size figureSize(const std::string& name) {
  const Table size = figures()[name]["size"];
  return {size[0].number(), size[1].number()};
}

void paintFigure(Canvas& canvas, const std::string& name, Rect box) {
  const Size size = figureSize(name);
  // `within` works in units of 100, so the box is rescaled to make one unit one design point: a
  // figure 200 wide in a box 50 wide gets a frame of 25, and its 200 units span 50.
  canvas.within(box.part(0, 0, 100 / size.w, 100 / size.h), [&] {
    for (const Table& part : figures()[name]["parts"].rows()) {
      if (isFigure(part[0].text())) {
        paintFigure(canvas, part[0].text(), {part[1].number(), part[2].number(), part[3].number(), part[4].number()});
      } else {
        paintPart(canvas, part, size.w / 2);
      }
    }
  });
}

}  // namespace art
