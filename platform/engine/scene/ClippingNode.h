#pragma once

#include "platform/engine/scene/Polygon.h"

namespace engine {

/// Shows its children, and lets them be touched, only within its stencil.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(Ref<Polygon> stencil) : _stencil(std::move(stencil)) {}
  explicit ClippingNode(Rect window) : ClippingNode(make<Polygon>(window)) {}

 protected:
  bool admitsTouch(Vec2 world) const override;
  void drawTree(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<Polygon> _stencil;
};

}  // namespace engine
