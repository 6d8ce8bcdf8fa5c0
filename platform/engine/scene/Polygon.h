#pragma once

#include <vector>

#include "platform/engine/scene/Node.h"

namespace engine {

/// A convex polygon filled with the node's colour. Its corners run anticlockwise.
class Polygon : public Node {
 public:
  explicit Polygon(std::vector<Vec2> points) : _points(std::move(points)) {}
  explicit Polygon(Rect rect);

  const std::vector<Vec2>& points() const { return _points; }
  bool covers(Vec2 local) const;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  std::vector<Vec2> _points;
};

}  // namespace engine
