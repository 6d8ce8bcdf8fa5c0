/*
 * Turns images and polygons into triangles in one shared vertex list, transformed on the CPU so
 * that nodes with different placements can share a draw call. The list is sent when the texture or
 * blend changes, when the clip changes, or when a caller flushes; whoever drives the renderer must
 * flush at the end.
 */
#include "platform/engine/scene/Renderer.h"

#include "platform/engine/resource/Texture.h"

namespace engine {
namespace {

// Scales the colour channels along with alpha, as premultiplied blending expects: red 200 at
// opacity 0.5 becomes 100. The alpha comes from the opacity alone.
Color premultiplied(Color color, float opacity) {
  const auto scaled = [opacity](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel * opacity)); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(kOpaque)};
}

}  // namespace

void Renderer::drawImage(const DrawState& state, Texture& texture, Rect pixels, Rect area, Color tint, Blend blend) {
  if (state.opacity <= 0) return;
  const DeviceTexture& deviceTexture = texture.onDevice(_graphics);
  // An opaque picture at full opacity hides what is beneath, so blending can be skipped.
  const bool covers = blend == Blend::kPremultiplied && texture.isOpaque() && state.opacity >= 1;
  use(&deviceTexture, covers ? Blend::kReplace : blend);

  const Color color = premultiplied(tint * state.tint, state.opacity);
  const Size whole = texture.pixelSize();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // Node space counts y upwards and the picture counts it downwards, so the lower left corner
    // takes the picture's bottom row.
    const Vec2 pixel = pixels.at({corner.x, 1 - corner.y});
    _vertices.push_back(
        {state.transform.apply(area.at(corner)), {pixel.x / whole.width, pixel.y / whole.height}, color});
  }
}

void Renderer::fillPolygon(const DrawState& state, std::span<const Vec2> convex, Color fill) {
  if (state.opacity <= 0) return;
  use(nullptr, Blend::kPremultiplied);

  const Color color = premultiplied(fill * state.tint, state.opacity);
  // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, and fewer than three
  // give nothing.
  for (size_t last = 2; last < convex.size(); ++last) {
    for (const Vec2 point : {convex[0], convex[last - 1], convex[last]}) {
      _vertices.push_back({state.transform.apply(point), {}, color});
    }
  }
}

void Renderer::pushClip(const DrawState& state, std::span<const Vec2> convex) {
  std::vector<Vec2> world;
  world.reserve(convex.size());
  for (const Vec2 point : convex) world.push_back(state.transform.apply(point));
  // What was gathered earlier must be drawn under the old clip, hence the flush first.
  flush().pushClip(world);
}

void Renderer::popClip() { flush().popClip(); }

Graphics& Renderer::flush() {
  if (!_vertices.empty()) _graphics.drawTriangles(_texture, _blend, _vertices);
  _vertices.clear();
  return _graphics;
}

void Renderer::use(const DeviceTexture* texture, Blend blend) {
  // Waiting vertices belong to the old texture and blend, so they go out before either is
  // replaced.
  if (texture != _texture || blend != _blend) flush();
  _texture = texture;
  _blend = blend;
}

}  // namespace engine
