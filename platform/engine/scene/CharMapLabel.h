#pragma once

#include <string>
#include <vector>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// A picture cut into a grid of equal cells, which hold consecutive characters row by row.
struct CharMap {
  const char* file;
  /// In design points.
  Size cell;
  char first = '0';
  /// How far each cell reaches into the next on screen, for characters that are narrower than their cells.
  float overlap = 0;
};

/// One line of text drawn from a character map, anchored at its centre.
class CharMapLabel : public Node {
 public:
  CharMapLabel(std::string text, const CharMap& map);

  const std::string& text() const { return _text; }
  void setText(std::string text);

  /// One character as it is drawn: the part of the picture, in its pixels, and where it goes in the label's space.
  struct Piece {
    Rect pixels;
    Rect area;
  };
  const SpriteFrame& picture() const { return *_picture; }
  std::vector<Piece> pieces() const;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> _picture;
  Size _cell;
  char _first;
  float _overlap;
  std::string _text;
};

}  // namespace engine
