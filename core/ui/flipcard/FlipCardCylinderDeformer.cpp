#include "core/ui/flipcard/FlipCardCylinderDeformer.h"

#include <algorithm>
#include <numbers>

#include "core/ui/flipcard/FlipCardMesh.h"

namespace tav {
namespace {

namespace anchor = engine::anchor;

constexpr float kPi = std::numbers::pi_v<float>;
/// Up to this factor the cylinder keeps its full radius.
constexpr float kShrinkStart = 0.2F;

/// The fold line starts at a corner of the card, and moves along `heading` by the card's longer side.
struct Sweep {
  FlipCardMesh::FlipDirection direction;
  Vertex2f corner;
  Vertex2f heading;
  Vertex3f normal;
};

/// The first also serves a mesh without a direction.
constexpr Sweep kSweeps[] = {
    {FlipCardMesh::kBottom, anchor::kBottomLeft, {0, 1}, {0, -1}},
    {FlipCardMesh::kBottomLeft, anchor::kBottomLeft, {0, 1}, {-1, -1}},
    {FlipCardMesh::kLeft, anchor::kTopLeft, {1, 0}, {-1, 0}},
    {FlipCardMesh::kTopLeft, anchor::kTopLeft, {1, 0}, {-1, 1}},
    {FlipCardMesh::kTop, anchor::kTopRight, {0, -1}, {0, 1}},
    {FlipCardMesh::kTopRight, anchor::kTopRight, {0, -1}, {1, 1}},
    {FlipCardMesh::kRight, anchor::kBottomRight, {-1, 0}, {1, 0}},
    {FlipCardMesh::kBottomRight, anchor::kBottomRight, {-1, 0}, {1, -1}},
};

const Sweep& sweepFor(FlipCardMesh::FlipDirection direction) {
  const Sweep* found = std::ranges::find(kSweeps, direction, &Sweep::direction);
  return found == std::end(kSweeps) ? kSweeps[0] : *found;
}

}  // namespace

void FlipCardCylinderDeformer::deformBegan(const FlipCardMesh& mesh) {
  const Sweep& sweep = sweepFor(mesh.direction);
  const float longerSide = std::max(mesh.width, mesh.height);
  _baseRadius = longerSide * kPi / 50;
  _lineStart = engine::Size(mesh.width, mesh.height).at(sweep.corner);
  _lineEnd = _lineStart + sweep.heading * longerSide;
  _normal = sweep.normal;
  _normal.normalize();
}

void FlipCardCylinderDeformer::setDeformFactor(float factor) {
  _radius = _baseRadius * std::min((1 - factor) / (1 - kShrinkStart), 1.0F);
  _linePoint = lerp(_lineStart, _lineEnd, factor);
}

Vertex3f FlipCardCylinderDeformer::deformVertex(Vertex2f flatPoint) const {
  const Vertex2f offset = flatPoint - _linePoint;
  const float beyond = offset.x * _normal.x + offset.y * _normal.y;
  if (beyond <= 0) return {flatPoint.x, flatPoint.y, 0};

  const auto placed = [&](float fromLine, float height) {
    const float shift = fromLine - beyond;
    return Vertex3f{flatPoint.x + _normal.x * shift, flatPoint.y + _normal.y * shift, height};
  };
  const float halfTurn = kPi * _radius;
  if (beyond > halfTurn) return placed(halfTurn - beyond, 2 * _radius);
  const float angle = beyond / _radius;
  return placed(_radius * std::sin(angle), _radius * (1 - std::cos(angle)));
}

}  // namespace tav
