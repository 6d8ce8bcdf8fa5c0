#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/engine/backend/Image.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

/// A texture held by the graphics device.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
};

/// A texture that can be drawn into.
class DeviceCanvas {
 public:
  virtual ~DeviceCanvas() = default;

  virtual const DeviceTexture& texture() const = 0;
  virtual Image read() const = 0;
};

struct Vertex {
  /// In design points.
  Vec2 position;
  /// (0, 0) is the image's top left corner.
  Vec2 texCoord;
  /// Premultiplied; multiplies the texture.
  Color color;
};

/// Column by column.
using Matrix4 = std::array<float, 16>;

/// A surface in three dimensions. It shows where its triangles run anticlockwise and nothing nearer has been drawn.
struct Mesh {
  /// Takes positions into the cube from -1 to 1, which fills the canvas.
  Matrix4 projection;
  std::span<const Vec3> positions;
  std::span<const Vec2> texCoords;
  /// The indices of one triangle strip.
  std::span<const uint16_t> strip;
};

enum class Blend {
  /// Overwrites; chosen for what is known to be opaque, because it is much the cheapest.
  kReplace,
  kPremultiplied,
  kAdditive,
};

/// The drawing device. There is one to a process, and it outlives every texture that it made.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual std::unique_ptr<DeviceTexture> upload(const Image& image) = 0;
  virtual std::unique_ptr<DeviceCanvas> createCanvas(int width, int height) = 0;

  /// Clears the surface to black and maps the design area onto `viewport`, in pixels from the lower left corner.
  virtual void beginFrame(Rect viewport, Size designSize) = 0;
  /// Clears `canvas` to transparent and draws into it, with `designSize` filling it, until endCanvas(). That may
  /// happen between frames, or within a frame or another canvas, whose clips it leaves alone.
  virtual void beginCanvas(DeviceCanvas& canvas, Size designSize) = 0;
  virtual void endCanvas() = 0;

  /// One draw call. A null texture is plain white.
  virtual void drawTriangles(const DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices) = 0;
  /// Only into a canvas, which has the depth buffer.
  virtual void drawMesh(const DeviceTexture& texture, Blend blend, const Mesh& mesh) = 0;

  /// Confines drawing to a convex polygon in design points, within the clips already in force.
  virtual void pushClip(std::span<const Vec2> polygon) = 0;
  virtual void popClip() = 0;
};

}  // namespace engine
