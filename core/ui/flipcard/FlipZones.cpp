/*
 * Finds the direction a card is lifted from at a touched point, and tells whether a movement
 * carries a flip on. zoneAt sorts each coordinate into one of three bands, looks the pair up in a
 * grid and drops a zone that is not enabled. The enabled set shapes the bands first, the flip in
 * progress second.
 */
#include "core/ui/flipcard/FlipZones.h"

namespace tav {
namespace {

using enum FlipCardMesh::FlipDirection;

constexpr int kBottomRow = kBottomLeft | kBottom | kBottomRight;
constexpr int kTopRow = kTopLeft | kTop | kTopRight;
constexpr int kLeftColumn = kBottomLeft | kLeft | kTopLeft;
constexpr int kRightColumn = kBottomRight | kRight | kTopRight;

constexpr FlipZones::Direction kGrid[3][3] = {
    {kBottomLeft, kBottom, kBottomRight},
    {kLeft, kNone, kRight},
    {kTopLeft, kTop, kTopRight},
};

}  // namespace

FlipZones::Direction FlipZones::zoneAt(engine::Vec2 point, engine::Size size, Direction inProgress) const {
  if (!engine::Rect{{}, size}.contains(point)) return kNone;
  const int column = bandAt(point.x, size.width, kLeftColumn, kRightColumn, inProgress);
  const int row = bandAt(point.y, size.height, kBottomRow, kTopRow, inProgress);
  const Direction zone = kGrid[row][column];
  return zone & _enabled ? zone : kNone;
}

int FlipZones::bandAt(float coordinate, float extent, int lowEdge, int highEdge, Direction inProgress) const {
  // The low band ends at the first of these twelfths of the extent, and the high band begins at the second.
  const auto between = [=](float low, float high) {
    if (coordinate < extent * low / 12) return 0;
    return coordinate > extent * high / 12 ? 2 : 1;
  };
  // INFINITY leaves no high band. With a width of 300 and only left directions enabled, the left
  // zone ends at 200.
  if (liesAlong(lowEdge)) return between(8, INFINITY);
  if (liesAlong(highEdge)) return between(0, 4);
  if (inProgress == kNone) return between(4, 8);
  if (inProgress & lowEdge) return between(6, INFINITY);
  if (inProgress & highEdge) return between(0, 6);
  // The flip in progress lies in the middle of this axis, so the middle band grows from a third to
  // half of it.
  return between(3, 9);
}

bool FlipZones::peelsFurther(Direction direction, engine::Vec2 travel) {
  // A bottom flip also takes a purely sideways movement as further. At a corner, either axis is
  // enough.
  if (direction == kBottom) return travel.y >= 0;
  return (direction & kLeftColumn && travel.x > 0) || (direction & kRightColumn && travel.x < 0) ||
         (direction & kBottomRow && travel.y > 0) || (direction & kTopRow && travel.y < 0);
}

}  // namespace tav
