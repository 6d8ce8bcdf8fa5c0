/*
 * Draws the current frame from the node's origin at the frame's own size.
 */
#include "platform/engine/scene/Sprite.h"

#include "platform/engine/scene/Renderer.h"

namespace engine {

void Sprite::setImage(const std::string& file) { setFrame(SpriteFrame::fromFile(file)); }

void Sprite::setFrame(Ref<SpriteFrame> frame) {
  _frame = std::move(frame);
  // A null frame clears the picture but leaves the last content size standing.
  if (_frame) setContentSize(_frame->size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (_frame) renderer.drawImage(state, *_frame->texture, _frame->pixels, {{}, _frame->size()}, color());
}

}  // namespace engine
