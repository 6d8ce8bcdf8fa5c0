#pragma once

#include "platform/engine/resource/Cache.h"
#include "platform/engine/scenefile/NodeLoader.h"

namespace engine {

/// Node loaders by the class names that scene files use. A new library has the engine's own.
class NodeLoaderLibrary {
 public:
  NodeLoaderLibrary() {
    registerNodeLoader("Node", make<NodeLoader>());
    registerNodeLoader("Layer", make<LayerLoader>());
    registerNodeLoader("Sprite", make<SpriteLoader>());
    registerNodeLoader("ControlButton", make<ControlButtonLoader>());
  }

  void registerNodeLoader(const std::string& className, Ref<NodeLoader> loader) {
    _loaders.add(className, std::move(loader));
  }
  /// Null when there is none.
  Ref<NodeLoader> find(const std::string& className) const { return _loaders.find(className); }

 private:
  Cache<NodeLoader> _loaders;
};

}  // namespace engine
