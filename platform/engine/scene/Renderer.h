#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/engine/backend/Graphics.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class Texture;

/// Anticlockwise from the lower left.
constexpr std::array<Vec2, 4> corners(Rect rect) {
  return {rect.at({0, 0}), rect.at({1, 0}), rect.at({1, 1}), rect.at({0, 1})};
}

/// Gathers what the nodes draw into as few draw calls as their order allows.
class Renderer {
 public:
  Renderer(Graphics& graphics, float pixelsPerPoint) : _graphics(graphics), _pixelsPerPoint(pixelsPerPoint) {}

  /// Shows `pixels` of the texture, counted from its top left corner, over `area` of the node's space.
  void drawImage(const DrawState& state, Texture& texture, Rect pixels, Rect area, Color tint,
                 Blend blend = Blend::kPremultiplied);
  void fillPolygon(const DrawState& state, std::span<const Vec2> convex, Color fill);

  void pushClip(const DrawState& state, std::span<const Vec2> convex);
  void popClip();

  /// Draws what is gathered, and gives the device to a node that has commands of its own for it.
  Graphics& flush();
  float pixelsPerPoint() const { return _pixelsPerPoint; }

 private:
  void use(const DeviceTexture* texture, Blend blend);

  Graphics& _graphics;
  float _pixelsPerPoint;
  const DeviceTexture* _texture = nullptr;
  Blend _blend = Blend::kPremultiplied;
  std::vector<Vertex> _vertices;
};

}  // namespace engine
