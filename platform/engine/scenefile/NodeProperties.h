#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

class TiXmlElement;

namespace engine {

/// Gives the nodes of a scene file the callbacks that the file names.
class SceneOwner {
 public:
  virtual ~SceneOwner() = default;

  /// Empty when the owner has none of that name.
  virtual std::function<void()> callbackNamed(const std::string& name) = 0;
};

/// Says what is wrong with a scene file.
class BadSceneFile : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// What a scene file says of one node. An absent property gives nothing; a malformed one throws BadSceneFile.
class NodeProperties {
 public:
  NodeProperties(const TiXmlElement& element, Size parentSize, SceneOwner* owner)
      : _element(element), _parentSize(parentSize), _owner(owner) {}

  std::optional<std::string> text(const char* name) const;
  std::optional<float> number(const char* name) const;
  std::optional<int> integer(const char* name) const;
  /// Two numbers. One that ends in "%" is that share of the parent's width or height.
  std::optional<Vec2> pair(const char* name) const;
  /// Red, green and blue, from 0 to 255.
  std::optional<Color> color(const char* name) const;
  /// Empty also when the file is read without an owner.
  std::function<void()> callback(const char* name) const;

 private:
  template <class Value, class Parse>
  std::optional<Value> read(const char* name, Parse parse) const;

  const TiXmlElement& _element;
  Size _parentSize;
  SceneOwner* _owner;
};

}  // namespace engine
