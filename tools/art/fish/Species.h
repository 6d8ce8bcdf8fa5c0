#pragma once

#include "tools/art/paint/Paint.h"

namespace art {

/// A kind of fish: one row of species.json, put together from the shapes of anatomy.json.
class Species {
 public:
  /// The shapes are drawn in a box of this size, facing left.
  static constexpr Size kDrawnSize{100, 76};

  Species(const Table& row, const Table& anatomy);

  /// Fills the canvas with the fish at a `phase` of one stroke of its tail.
  void paint(Canvas& canvas, double phase) const;

 private:
  void paintFin(Canvas& canvas, const Path& fin, Point root) const;
  void paintBody(Canvas& canvas) const;
  void paintFace(Canvas& canvas) const;

  Table _build;
  Path _body;
  Path _tail;
  Path _fin;
  Path _marking;
  Color _skinColor;
  Color _finColor;
  Color _markingColor;
};

}  // namespace art
