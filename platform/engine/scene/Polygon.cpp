/*
 * Holds a convex outline, fills it through the renderer and tests points against it.
 */
#include "platform/engine/scene/Polygon.h"

#include "platform/engine/scene/Renderer.h"

namespace engine {

Polygon::Polygon(Rect rect) {
  const auto points = corners(rect);
  _points.assign(points.begin(), points.end());
}

bool Polygon::covers(Vec2 local) const {
  for (size_t index = 0; index < _points.size(); ++index) {
    const Vec2 edge = _points[(index + 1) % _points.size()] - _points[index];
    const Vec2 offset = local - _points[index];
    // The cross product of edge and offset is not negative on the left or on the line, so border
    // points count as covered. Clockwise corners would turn the test round.
    const bool toTheLeft = edge.x * offset.y >= edge.y * offset.x;
    if (!toTheLeft) return false;
  }
  return !_points.empty();
}

void Polygon::draw(Renderer& renderer, const DrawState& state) { renderer.fillPolygon(state, _points, color()); }

}  // namespace engine
