#pragma once

#include "core/ui/flipcard/FlipCardMeshDeformer.h"

namespace tav {

/// Sweeps a fold line across the card from the corner or edge of the flip's direction. What lies beyond the line
/// wraps around a cylinder and, after half a turn, lies on top of the card. The cylinder shrinks to nothing at the end.
class FlipCardCylinderDeformer : public FlipCardMeshDeformer {
 public:
  void deformBegan(const FlipCardMesh& mesh) override;
  void setDeformFactor(float factor) override;
  Vertex3f deformVertex(Vertex2f flatPoint) const override;

 private:
  float _baseRadius = 0;
  /// The path of a point of the fold line.
  Vertex2f _lineStart;
  Vertex2f _lineEnd;
  /// Points from the line to the part that folds.
  Vertex3f _normal;

  float _radius = 0;
  Vertex2f _linePoint;
};

}  // namespace tav
