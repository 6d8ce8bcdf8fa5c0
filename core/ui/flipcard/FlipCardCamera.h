#pragma once

#include "core/ui/flipcard/FlipCardMesh.h"
#include "platform/engine/backend/Graphics.h"

namespace tav {

/// Looks straight at the middle of a card's mesh, from far enough away to leave room for what is peeled off it.
class FlipCardCamera {
 public:
  /// `view` is the size of the picture that it takes.
  FlipCardCamera(const FlipCardMesh& mesh, engine::Size view);

  const engine::Matrix4& projection() const { return _projection; }
  /// Where a point of the mesh lies in the picture.
  engine::Vec2 worldToScreen(Vertex3f point) const;

 private:
  engine::Matrix4 _projection{};
  engine::Size _view;
};

}  // namespace tav
