#pragma once

#include "platform/engine/scene/Layer.h"

namespace engine {

/// The root of what is on screen.
class Scene : public Layer {
 public:
  Scene() = default;
  explicit Scene(const Ref<Node>& content) { addChild(content); }
};

}  // namespace engine
