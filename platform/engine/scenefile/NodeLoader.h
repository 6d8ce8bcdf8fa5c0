#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/scenefile/NodeProperties.h"

namespace engine {

/// Makes the nodes of one class in a scene file. This base makes plain nodes, and reads what every node has:
/// position, size, anchor, scale, rotation, color, opacity, visible and tag.
class NodeLoader : public RefCounted {
 public:
  /// A loader that extends another makes a subclass of that one's node.
  virtual Ref<Node> createNode() const;
  virtual void apply(Node& node, const NodeProperties& properties) const;
};

/// Makes layers.
class LayerLoader : public NodeLoader {
 public:
  Ref<Node> createNode() const override;
};

/// Makes sprites, and reads image.
class SpriteLoader : public NodeLoader {
 public:
  Ref<Node> createNode() const override;
  void apply(Node& node, const NodeProperties& properties) const override;
};

/// Makes control buttons, and reads title, font, fontSize, background and onTap.
class ControlButtonLoader : public NodeLoader {
 public:
  Ref<Node> createNode() const override;
  void apply(Node& node, const NodeProperties& properties) const override;
};

}  // namespace engine
