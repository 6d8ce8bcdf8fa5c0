/*
 * Measures its text as soon as that changes, but renders it to a texture only when it is drawn.
 * The texture is kept until the text, the font size or the screen's pixel density changes.
 */
#include "platform/engine/scene/Label.h"

#include <utility>

#include "platform/engine/backend/Backend.h"
#include "platform/engine/scene/Renderer.h"

namespace engine {

Label::Label(TextBlock block) : _block(std::move(block)) {
  setAnchor(anchor::kCenter);
  layOut();
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : Label(TextBlock{std::move(text), std::move(fontName), fontSize}) {}

void Label::setText(std::string text) {
  if (text == _block.text) return;
  _block.text = std::move(text);
  layOut();
}

void Label::setFontSize(float size) {
  if (std::exchange(_block.fontSize, size) != size) layOut();
}

void Label::layOut() {
  _textSize = _block.text.empty() ? Size() : backend().text->measure(_block);
  const Size box = _block.box;
  // A box side of 0 or less means that the text's own extent is used for that side.
  setContentSize({box.width > 0 ? box.width : _textSize.width, box.height > 0 ? box.height : _textSize.height});
  // Dropping the texture leaves the rendering to the next draw, so several changes in between cost
  // one rendering.
  _texture = nullptr;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (_textSize.empty()) return;
  const float density = renderer.pixelsPerPoint();
  if (!_texture || density != _texturePixelsPerPoint) {
    _texture = make<Texture>(backend().text->render(_block, contentSize(), density));
    _texturePixelsPerPoint = density;
  }

  // Glyphs stay sharp only when their pixels fall on the screen's.
  DrawState snapped = state;
  // At density 2 an x of 10.3 becomes 20.6, rounds to 21 and is drawn at 10.5.
  const Vec2 origin = state.transform.origin * density;
  snapped.transform.origin = Vec2(std::round(origin.x), std::round(origin.y)) * (1 / density);
  const Size pixels = _texture->pixelSize();
  renderer.drawImage(snapped, *_texture, {{}, pixels}, {{}, pixels * (1 / density)}, color());
}

}  // namespace engine
