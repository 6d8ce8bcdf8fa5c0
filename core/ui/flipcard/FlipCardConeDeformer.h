#pragma once

#include <numbers>

#include "core/ui/flipcard/FlipCardMeshDeformer.h"

namespace tav {

/// Rolls the card around a cone whose apex lies just below its bottom left corner, whatever the flip's direction.
/// The cone closes and opens again, so the card is flat at both ends of the flip.
class FlipCardConeDeformer : public FlipCardMeshDeformer {
 public:
  void deformBegan(const FlipCardMesh&) override {}
  void setDeformFactor(float factor) override;
  Vertex3f deformVertex(Vertex2f flatPoint) const override;

 private:
  /// In radians; a right angle makes the cone a plane.
  double _halfAngle = std::numbers::pi / 2;
};

}  // namespace tav
