#pragma once

#include <string>

#include "platform/engine/backend/TextRasterizer.h"
#include "platform/engine/resource/Texture.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// Text in a system font, anchored at its centre. It knows its size at once and is set anew for each window size.
class Label : public Node {
 public:
  explicit Label(TextBlock block);
  Label(std::string text, std::string fontName, float fontSize);

  const TextBlock& block() const { return _block; }
  const std::string& text() const { return _block.text; }
  void setText(std::string text);
  float fontSize() const { return _block.fontSize; }
  void setFontSize(float size);
  /// The extent of the lines themselves, which may overflow a box.
  Size textSize() const { return _textSize; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void layOut();

  TextBlock _block;
  Size _textSize;
  Ref<Texture> _texture;
  float _texturePixelsPerPoint = 0;
};

}  // namespace engine
