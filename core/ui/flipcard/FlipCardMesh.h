#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/ui/flipcard/FlipCardMeshDeformer.h"

namespace tav {

/// A flip card's geometry: a grid of points, row by row from the bottom, that a deformer bends. Its two sides wind in
/// opposite ways, so that each shows only where it faces the viewer.
class FlipCardMesh {
 public:
  /// Where the card is lifted. The values are bits, so that they make sets.
  enum FlipDirection {
    kNone = 0,
    kBottomRight = 1,
    kBottom = 2,
    kBottomLeft = 4,
    kLeft = 8,
    kTopLeft = 16,
    kTop = 32,
    kTopRight = 64,
    kRight = 128,
  };
  enum class DeformerType { kCone, kCylinder };
  using Indices = std::span<const uint16_t>;

  virtual ~FlipCardMesh() = default;

  /// Builds the grid and the strips from the size, columns and rows.
  void createMesh();
  void createTriangleStrip();
  void createTriangleArray();

  /// Until it has a deformer, the card lies flat.
  void setDeformerType(DeformerType type);
  /// Call it after changing the direction.
  void deformBegan();
  void deformForTime(float factor);
  void deform();

  void incrementTime() { time = (time + 1) % timeSteps; }
  float currentTime() const { return static_cast<float>(time) / static_cast<float>(timeSteps); }

  std::span<const Vertex3f> vertices() const { return _vertices; }
  std::span<const Vertex2f> textureArray() const { return _textureCoordinates; }
  size_t numVertices() const { return _vertices.size(); }
  /// The triangles of one side.
  size_t numFaces() const { return _faceCount; }
  /// Both are empty until createTriangleArray().
  Indices frontFaces() const { return Indices(_triangles).first(_triangles.size() / 2); }
  Indices backFaces() const { return Indices(_triangles).last(_triangles.size() / 2); }
  Indices frontStrip() const { return _frontStrip; }
  Indices backStrip() const { return _backStrip; }
  size_t stripLength() const { return _frontStrip.size(); }

  FlipDirection direction = kNone;
  float width = 0.8F;
  float height = 1;
  uint16_t columns = 20;
  uint16_t rows = 25;
  uint16_t time = 0;
  uint16_t timeSteps = 120;

 private:
  uint16_t indexOf(int column, int row) const { return static_cast<uint16_t>(row * (columns + 1) + column); }
  /// Snakes up through the rows; `startsLeft` says from which end it enters the first.
  std::vector<uint16_t> strip(bool startsLeft) const;

  std::unique_ptr<FlipCardMeshDeformer> _deformer;
  std::vector<Vertex2f> _flatPoints;
  std::vector<Vertex3f> _vertices;
  std::vector<Vertex2f> _textureCoordinates;
  size_t _faceCount = 0;
  /// The front's, then the back's.
  std::vector<uint16_t> _triangles;
  std::vector<uint16_t> _frontStrip;
  std::vector<uint16_t> _backStrip;
};

}  // namespace tav
