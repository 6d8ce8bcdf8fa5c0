#include "platform/engine/widget/NineSliceSprite.h"

#include "platform/engine/scene/Renderer.h"

namespace engine {
namespace {

/// Where a length is cut in three. Borders that do not fit share it in proportion.
std::array<float, 4> cuts(float length, float near, float far) {
  const float fit = near + far > length ? length / (near + far) : 1;
  return {0, near * fit, length - far * fit, length};
}

/// One of the nine pieces of `whole`, counted from its lower left corner.
Rect slice(Size whole, NineSliceSprite::Insets insets, int column, int row) {
  const auto x = cuts(whole.width, insets.left, insets.right);
  const auto y = cuts(whole.height, insets.bottom, insets.top);
  return {{x[column], y[row]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
}

}  // namespace

NineSliceSprite::NineSliceSprite(const std::string& file) : _picture(SpriteFrame::fromFile(file)) {
  setAnchor(anchor::kCenter);
  setContentSize(_picture->size());
  const Size third = _picture->size() * (1.0F / 3);
  _insets = {third.width, third.height, third.width, third.height};
}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state) {
  const Size size = _picture->size();
  const float pixelsPerPoint = _picture->pixels.size.width / size.width;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source = slice(size, _insets, column, row);
      const Rect pixels{Vec2(source.left(), size.height - source.top()) * pixelsPerPoint, source.size * pixelsPerPoint};
      renderer.drawImage(state, *_picture->texture, pixels, slice(contentSize(), _insets, column, row), color());
    }
  }
}

}  // namespace engine
