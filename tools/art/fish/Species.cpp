/*
 * Builds a fish from named shapes and colours and paints it at one moment of its swimming stroke.
 * The constructor looks up the shapes that the row names, and paint bends the tail and fins for
 * the phase, then lays the parts over one another from back to front. Painting changes no member,
 * so one Species serves all frames of a sheet in any order. Coordinates are those of kDrawnSize
 * until paint scales them to the canvas.
 */
#include "tools/art/fish/Species.h"

namespace art {
namespace {

// The tail's points are relative to this spot, near the right end of the drawing box, since the
// fish faces left.
constexpr Point kTailRoot{73, 38};

Point pointOf(const Table& pair) { return {pair[0].number(), pair[1].number()}; }

}  // namespace

// _body reads _build, which works because _build is declared before it in the class; members are
// initialised in the order of declaration.
Species::Species(const Table& row, const Table& anatomy)
    : _build(anatomy["bodies"][row["body"].text()]),
      _body(_build["outline"].text()),
      _tail(anatomy["tails"][row["tail"].text()].text()),
      _fin(anatomy["fins"][row["fin"].text()].text()),
      _marking(anatomy["markings"][row["marking"].text()].text()),
      _skinColor(row["skinColor"].color()),
      _finColor(row["finColor"].color()),
      _markingColor(row["markingColor"].color()) {}

void Species::paint(Canvas& canvas, double phase) const {
  const double stroke = swing(phase);
  // A quarter of a stroke behind, so the fins trail the beat of the tail instead of moving in step
  // with it.
  const double follow = swing(phase - 0.25);
  const Path tail = _tail.mapped([&](Point p) {
    // Both changes grow with p.x, so the root stays fixed while the tip swings most. With stroke
    // and follow at 1, a point at x 20 keeps its length and moves down by 4.
    return kTailRoot + Point{p.x * (0.86 + 0.14 * follow), p.y + p.x * 0.2 * stroke};
  });
  const Path fin = _fin.mapped([&](Point p) { return Point{p.x - p.y * 0.12 * follow, p.y}; });
  const double back = _build["back"].number();
  const double belly = _build["belly"].number();
  const Point shoulder{pointOf(_build["eye"]).x + 13, 44};

  const Rect box = canvas.bounds().inset(1.2);
  // One scale, taken from the width, keeps the proportions. The inset leaves room for the pale
  // edge added at the end.
  canvas.posed({.at = box.at(0, 0), .scale = box.w / kDrawnSize.w}, [&] {
    // The tail and the two outer fins go under the body, which hides their roots; the side fin and
    // the face must come after it.
    paintFin(canvas, tail, kTailRoot - Point{6, 0});
    paintFin(canvas, fin.moved({0, back}), {36, back + 22});
    // The belly fin is the back fin turned upside down and made smaller: with belly at 60, the
    // point (20, -10) goes to (29, 67).
    paintFin(canvas, fin.mapped([&](Point p) { return Point{14 + p.x * 0.75, belly - p.y * 0.7}; }), {38, belly - 18});
    paintBody(canvas);
    paintFin(canvas, Path("M0 0 Q10 -7 16 -2 Q16 8 8 8 Q3 6 0 0 Z").rotated(12 + 18 * follow).moved(shoulder),
             shoulder);
    paintFace(canvas);
  });
  // A pale edge keeps the fish clear of whatever scene lies behind it.
  canvas.outlineAll(kWhite, 0.6);
}

void Species::paintFin(Canvas& canvas, const Path& fin, Point root) const {
  canvas.outlined(fin, diagonal({_finColor.darker(0.1), _finColor, _finColor.lighter(0.45)}), _finColor.darker(0.6),
                  1.3);
  Path ribs;
  // Ten ribs fan out from the root, 18 degrees apart. They are drawn 60 long whatever the fin's
  // size, and the clip cuts them at its edge.
  for (int degrees = 0; degrees < 180; degrees += 18) ribs.moveTo(root).lineTo(root + polar(60, degrees));
  canvas.clipped(fin, [&] { canvas.stroke(ribs, _finColor.darker(0.4).alpha(0.4), 0.9); });
}

void Species::paintBody(Canvas& canvas) const {
  canvas.outlined(_body, shaded(_skinColor), _skinColor.darker(0.65), 1.5);
  // The clip lets any marking go with any body, since whatever reaches past the outline is cut
  // away.
  canvas.clipped(_body, [&] { canvas.outlined(_marking, _markingColor, _skinColor.darker(0.5).alpha(0.5), 0.6); });
  canvas.innerShadow(_body, kNavy.alpha(0.3), 5, {0, -5});
  canvas.innerShadow(_body, kWhite.alpha(0.5), 3, {0, 4});
}

void Species::paintFace(Canvas& canvas) const {
  const Point eye = pointOf(_build["eye"]);
  const Color ink = 0x1a1430;
  canvas.outlined(circle(eye, 5.6), kWhite, ink, 0.9);
  // The pupil and its glint sit left of the eye's centre, so the fish looks the way it swims.
  canvas.fill(circle(eye + Point{-1, 0.3}, 3.5), ink);
  canvas.fill(circle(eye + Point{-2.2, -1.2}, 1.3), kWhite);
  canvas.stroke(Path("M0 0 Q5 4 9 0.5").moved(pointOf(_build["mouth"])), ink.alpha(0.8), 1.3);
}

}  // namespace art
