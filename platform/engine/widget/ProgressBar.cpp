#include "platform/engine/widget/ProgressBar.h"

#include <algorithm>

#include "platform/engine/scene/Renderer.h"

namespace engine {

ProgressBar::ProgressBar(const std::string& file, float midpoint)
    : _picture(SpriteFrame::fromFile(file)), _midpoint(midpoint) {
  setAnchor(anchor::kCenter);
  setContentSize(_picture->size());
}

void ProgressBar::setPercentage(float percentage) { _percentage = percentage > 0 ? std::min(percentage, 100.0F) : 0; }

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
  const float shown = _percentage / 100;
  const auto slice = [&](Rect whole) {
    return Rect{whole.at({_midpoint * (1 - shown), 0}), {whole.size.width * shown, whole.size.height}};
  };
  renderer.drawImage(state, *_picture->texture, slice(_picture->pixels), slice({{}, contentSize()}), color());
}

}  // namespace engine
