#pragma once

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenefile/NodeLoaderLibrary.h"

namespace engine {

/// Builds node trees from ".scene" files. Such a file is XML: an element is a node, named by its class; its
/// attributes are the properties that the class's loader reads; the elements within it are its children.
///
///     <Layer>
///       <Sprite image="ui/panel.png" position="50% 50%">
///         <ControlButton title="OK" fontSize="18" position="50% 30" onTap="close"/>
///       </Sprite>
///     </Layer>
class SceneReader {
 public:
  /// `owner` may be null.
  SceneReader(const NodeLoaderLibrary& library, SceneOwner* owner) : _library(library), _owner(owner) {}

  /// Null, with the reason in the log, when the file is absent or anything in it is wrong.
  Ref<Node> readNode(const std::string& file, Size parentSize) const;
  Ref<Scene> readScene(const std::string& file, Size parentSize) const;

 private:
  Ref<Node> build(const TiXmlElement& element, Size parentSize) const;

  const NodeLoaderLibrary& _library;
  SceneOwner* _owner;
};

}  // namespace engine
