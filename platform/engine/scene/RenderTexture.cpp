/*
 * Gives a sprite a texture that painters draw into through a renderer of their own. Capturing a
 * node is painting with that node's placement cancelled.
 */
#include "platform/engine/scene/RenderTexture.h"

#include "platform/engine/app/Director.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/scene/Renderer.h"

namespace engine {
namespace {

// Rounds up so that nothing is cut off, and keeps an empty size at one pixel: 10.2 points at scale
// 2 become 21 pixels.
float wholePixels(float length) { return std::max(std::ceil(length), 1.0F); }

// The inverse's axes are the unit vectors taken back without the translation; its origin is the
// zero point taken back with it.
Transform inverseOf(const Transform& transform) {
  const Transform linear{transform.xAxis, transform.yAxis};
  return {linear.unapply({1, 0}), linear.unapply({0, 1}), transform.unapply({0, 0})};
}

}  // namespace

RenderTexture::RenderTexture(Size size) : _pixelsPerPoint(Director::getInstance()->contentScale()) {
  const Size pixels = size * _pixelsPerPoint;
  _target = make<Texture>(Size(wholePixels(pixels.width), wholePixels(pixels.height)));
  setFrame(make<SpriteFrame>("", _target));
}

void RenderTexture::paint(Graphics& graphics, const std::function<void(Renderer&)>& painter) {
  graphics.beginCanvas(_target->canvas(graphics), _target->pixelSize() * (1 / _pixelsPerPoint));
  Renderer renderer(graphics, _pixelsPerPoint);
  painter(renderer);
  // The gathered triangles must reach the canvas before it closes.
  renderer.flush().endCanvas();
  _painted = true;
}

void RenderTexture::capture(Node& node) {
  if (Graphics* graphics = backend().graphics) {
    paint(*graphics, [&node](Renderer& renderer) { node.visit(renderer, {inverseOf(node.transformToParent())}); });
  }
}

Image RenderTexture::image() const { return _painted ? _target->canvas(*backend().graphics).read() : Image(); }

}  // namespace engine
