#pragma once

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

struct Vertex {
  /// In design points.
  Vec2 position;
  /// (0, 0) is the image's top left corner.
  Vec2 texCoord;
  /// Premultiplied; multiplies the texture.
  Color color;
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

  /// Clears the surface to black and maps the design area onto `viewport`, in pixels from the lower left corner.
  virtual void beginFrame(Rect viewport, Size designSize) = 0;
  /// One draw call. A null texture is plain white.
  virtual void drawTriangles(const DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices) = 0;

  /// Confines drawing to a convex polygon in design points, within the clips already in force.
  virtual void pushClip(std::span<const Vec2> polygon) = 0;
  virtual void popClip() = 0;
};

}  // namespace engine
