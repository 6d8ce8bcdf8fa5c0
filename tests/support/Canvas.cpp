/*
 * Runs an empty scene on the headless backend and reads back the colour of single points in a
 * captured frame. The helpers below build one-colour pictures for such scenes and compare colours
 * with a small tolerance.
 */
#include "tests/support/Canvas.h"

#include "platform/desktop/Headless.h"
#include "platform/engine/app/Director.h"

// The unary plus turns a channel into an int, so that it prints as a number and not as a
// character.
std::ostream& engine::operator<<(std::ostream& out, Color color) {
  return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

namespace test {
namespace {

using engine::Color;
using engine::Director;

// Each channel may be off by 2, so 253 passes for 255 and 252 does not.
MATCHER_P(IsCloseTo, expected, "") {
  const auto close = [](int first, int second) { return std::abs(first - second) <= 2; };
  return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && close(arg.a, expected.a);
}

}  // namespace

Canvas::Canvas() {
  desktop::installHeadlessBackend();
  Director::getInstance()->replaceScene(_scene);
  Director::getInstance()->update(0);
}

Color Canvas::at(engine::Vec2 point) const {
  const engine::View& view = Director::getInstance()->view();
  const engine::Vec2 pixel = view.viewport().origin + point * view.pixelsPerPoint();
  const engine::Image frame = desktop::captureFrame();
  // Points count upwards from the bottom and image rows downwards from the top. In a frame 100
  // pixels high, y = 0 is row 99.
  return frame.at(static_cast<int>(pixel.x), frame.height - 1 - static_cast<int>(pixel.y));
}

engine::Image plainImage(int width, int height, Color color) {
  return {width, height, std::vector(static_cast<size_t>(width) * height, color)};
}

engine::Ref<engine::SpriteFrame> frameOf(engine::Image image) {
  return engine::make<engine::SpriteFrame>("picture", engine::make<engine::Texture>(std::move(image)));
}

testing::Matcher<Color> looksLike(Color expected) { return IsCloseTo(expected); }

}  // namespace test
