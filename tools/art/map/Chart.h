#pragma once

#include "game/data/catalogue/Worlds.h"
#include "tools/art/paint/Paint.h"

namespace art {

/// The lie of one world's land, from its table in assets/art/map and the places that the game gives its buttons.
/// The tables use the game's coordinates, whose y grows upwards; everything here is in the picture's.
struct Chart {
  explicit Chart(const catalogue::World& world);

  static Point at(catalogue::Spot spot) { return {spot.x, catalogue::World::kHeight - spot.y}; }
  /// The place in two cells of a row, from `first` on.
  static Point at(const Table& row, int first);
  /// The places of a row that is all pairs of numbers.
  static std::vector<Point> line(const Table& row);
  /// The box around a region's oval.
  static Rect areaOf(const Table& region);

  bool isLand(Point point) const;
  /// Whether a circle keeps off the trail, the rivers and the buttons.
  bool isClear(Point center, double radius) const;

  const catalogue::World& world;
  Table table;
  /// All the islands together.
  Path land;
  /// Through every machine and star.
  Path trail;
  std::vector<Path> rivers;

 private:
  std::vector<std::vector<Point>> _shores;
  std::vector<Point> _ways;
};

/// Points along a path, close enough together to stand for it.
std::vector<Point> trace(const Path& path);

}  // namespace art
