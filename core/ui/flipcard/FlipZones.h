#pragma once

#include "core/ui/flipcard/FlipCardMesh.h"

namespace tav {

/// The eight zones along a card's border from which it may be lifted.
class FlipZones {
 public:
  using Direction = FlipCardMesh::FlipDirection;

  /// `enabled` is a set of directions. When they all lie along one edge, their zones reach two thirds across the card.
  explicit FlipZones(int enabled = 0) : _enabled(enabled) {}

  /// The enabled zone at a point of a card of that size, or kNone. The zone of a flip `inProgress` is easier to hit.
  Direction zoneAt(engine::Vec2 point, engine::Size size, Direction inProgress) const;

  /// Whether a finger that moves by `travel` peels further rather than back.
  static bool peelsFurther(Direction direction, engine::Vec2 travel);

 private:
  /// 0, 1 or 2: whether `coordinate` lies at the low edge, in the middle or at the high edge of `extent`.
  int bandAt(float coordinate, float extent, int lowEdge, int highEdge, Direction inProgress) const;
  bool liesAlong(int edge) const { return _enabled != 0 && (_enabled & ~edge) == 0; }

  int _enabled;
};

}  // namespace tav
