#include "platform/engine/widget/NineSliceSprite.h"

#include <algorithm>

#include "platform/engine/scene/Renderer.h"

namespace engine {
namespace {

/// One of the nine pieces of `whole`, whose corner pieces have the size `corner`.
Rect slice(Size whole, Size corner, int column, int row) {
  const auto cuts = [](float length, float edge) {
    edge = std::min(edge, length / 2);
    return std::array{0.0F, edge, length - edge, length};
  };
  const auto x = cuts(whole.width, corner.width);
  const auto y = cuts(whole.height, corner.height);
  return {{x[column], y[row]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
}

}  // namespace

NineSliceSprite::NineSliceSprite(const std::string& file) : _picture(SpriteFrame::fromFile(file)) {
  setAnchor(anchor::kCenter);
  setContentSize(_picture->size());
}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state) {
  constexpr float kThird = 1.0F / 3;
  const Size pixels = _picture->pixels.size;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      renderer.drawImage(state, *_picture->texture, slice(pixels, pixels * kThird, column, 2 - row),
                         slice(contentSize(), _picture->size() * kThird, column, row), color());
    }
  }
}

}  // namespace engine
