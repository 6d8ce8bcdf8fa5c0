/*
 * Draws text as one picture cell per character, each overlapping the one before by a fixed amount.
 * The pieces are worked out anew at each draw, so setText only has to store the text and resize
 * the node.
 */
#include "platform/engine/scene/CharMapLabel.h"

#include "platform/engine/scene/Renderer.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string text, const CharMap& map)
    : _picture(SpriteFrame::fromFile(map.file)), _cell(map.cell), _first(map.first), _overlap(map.overlap) {
  setAnchor(anchor::kCenter);
  setText(std::move(text));
}

void CharMapLabel::setText(std::string text) {
  _text = std::move(text);
  // Three cells of width 20 with an overlap of 4 take 16 * 3 + 4 = 52.
  setContentSize({(_cell.width - _overlap) * _text.size() + _overlap, _cell.height});
}

std::vector<CharMapLabel::Piece> CharMapLabel::pieces() const {
  const Size whole = _picture->size();
  const Size cellPixels = _cell * (_picture->pixels.size.width / whole.width);
  const auto columns = static_cast<int>(whole.width / _cell.width);
  const auto rows = static_cast<int>(whole.height / _cell.height);

  std::vector<Piece> pieces;
  Rect area{{}, _cell};
  for (const char character : _text) {
    // With '0' first and 5 columns, '7' is in column 2 of row 1. A character outside the grid is
    // not drawn but still takes up its space.
    if (const int index = character - _first; index >= 0 && index < columns * rows) {
      pieces.push_back({{cellPixels.at({index % columns, index / columns}), cellPixels}, area});
    }
    area.origin.x += _cell.width - _overlap;
  }
  return pieces;
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state) {
  for (const Piece& piece : pieces()) renderer.drawImage(state, *_picture->texture, piece.pixels, piece.area, color());
}

}  // namespace engine
