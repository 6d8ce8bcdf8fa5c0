#include "core/ui/flipcard/FlipCardMesh.h"

#include <algorithm>

#include "core/ui/flipcard/FlipCardConeDeformer.h"
#include "core/ui/flipcard/FlipCardCylinderDeformer.h"

namespace tav {

void FlipCardMesh::createMesh() {
  _flatPoints.clear();
  _textureCoordinates.clear();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vertex2f share(static_cast<double>(column) / columns, static_cast<double>(row) / rows);
      _flatPoints.emplace_back(share.x * width, share.y * height);
      _textureCoordinates.emplace_back(share.x, 1 - share.y);
    }
  }
  _vertices.assign(_flatPoints.size(), {});
  _faceCount = size_t{2} * columns * rows;
  _triangles.clear();
  createTriangleStrip();
}

void FlipCardMesh::createTriangleStrip() {
  _frontStrip = strip(true);
  _backStrip = strip(false);
}

std::vector<uint16_t> FlipCardMesh::strip(bool startsLeft) const {
  std::vector<uint16_t> indices;
  for (int row = 0; row < rows; ++row) {
    const bool rightwards = (row % 2 == 0) == startsLeft;
    // Repeating a point turns the corner with triangles that have no area.
    if (row > 0) indices.push_back(indexOf(rightwards ? 0 : columns, row));
    for (int step = 0; step <= columns; ++step) {
      const int column = rightwards ? step : columns - step;
      indices.insert(indices.end(), {indexOf(column, row + 1), indexOf(column, row)});
    }
  }
  return indices;
}

void FlipCardMesh::createTriangleArray() {
  _triangles.clear();
  std::vector<uint16_t> back;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint16_t bottomLeft = indexOf(column, row);
      const uint16_t bottomRight = indexOf(column + 1, row);
      const uint16_t topLeft = indexOf(column, row + 1);
      const uint16_t topRight = indexOf(column + 1, row + 1);
      _triangles.insert(_triangles.end(), {bottomRight, topLeft, bottomLeft, bottomRight, topRight, topLeft});
      back.insert(back.end(), {bottomRight, bottomLeft, topLeft, bottomRight, topLeft, topRight});
    }
  }
  _triangles.insert(_triangles.end(), back.begin(), back.end());
}

void FlipCardMesh::setDeformerType(DeformerType type) {
  if (type == DeformerType::kCone) _deformer = std::make_unique<FlipCardConeDeformer>();
  if (type == DeformerType::kCylinder) _deformer = std::make_unique<FlipCardCylinderDeformer>();
  deformBegan();
}

void FlipCardMesh::deformBegan() {
  if (_deformer) _deformer->deformBegan(*this);
}

void FlipCardMesh::deformForTime(float factor) {
  if (_deformer) _deformer->setDeformFactor(factor);
  deform();
}

void FlipCardMesh::deform() {
  std::ranges::transform(_flatPoints, _vertices.begin(), [this](Vertex2f point) {
    return _deformer ? _deformer->deformVertex(point) : Vertex3f{point.x, point.y, 0};
  });
}

}  // namespace tav
