/*
 * Limits both drawing and touches to a stencil polygon, whose own transform is applied here
 * because the node does not add it as a child.
 */
#include "platform/engine/scene/ClippingNode.h"

#include "platform/engine/scene/Renderer.h"

namespace engine {

bool ClippingNode::admitsTouch(Vec2 world) const {
  return _stencil->covers(_stencil->transformToParent().unapply(toLocal(world)));
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
  renderer.pushClip({state.transform * _stencil->transformToParent()}, _stencil->points());
  Node::drawTree(renderer, state);
  renderer.popClip();
}

}  // namespace engine
