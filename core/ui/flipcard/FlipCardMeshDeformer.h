#pragma once

#include "platform/engine/base/Geometry.h"

namespace tav {

using Vertex2f = engine::Vec2;
using Vertex3f = engine::Vec3;

class FlipCardMesh;

/// Bends a flat card, for a factor from 0, flat, to 1, the end of the flip.
class FlipCardMeshDeformer {
 public:
  virtual ~FlipCardMeshDeformer() = default;

  /// The mesh has a new direction, or this deformer is new to it.
  virtual void deformBegan(const FlipCardMesh& mesh) = 0;
  virtual void setDeformFactor(float factor) = 0;
  virtual Vertex3f deformVertex(Vertex2f flatPoint) const = 0;
};

}  // namespace tav
