#pragma once

#include <functional>

#include "platform/engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn by the game, at the resolution of picture files. It starts transparent.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(Size size);

  /// Replaces the picture with what `painter` draws, in this node's own space.
  void paint(Graphics& graphics, const std::function<void(Renderer&)>& painter);
  /// Replaces the picture with the node and its children, drawn in that node's own space.
  /// Does nothing where the host has no drawing device.
  void capture(Node& node);
  /// Empty until something has been drawn.
  Image image() const;

 private:
  Ref<Texture> _target;
  float _pixelsPerPoint;
  bool _painted = false;
};

}  // namespace engine
