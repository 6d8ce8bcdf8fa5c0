#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

/// A node the size of the window, placed by its origin and scaled about its centre.
class Layer : public Node {
 public:
  Layer();
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color fill);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
