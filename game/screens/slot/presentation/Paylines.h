#pragma once

#include <vector>

#include "game/data/machine/SchemeConfig.h"
#include "platform/engine/scene/Sprite.h"

/// The paylines drawn across the board and their numbered badges at its sides. At first all show, faintly.
class Paylines : public engine::Node {
 public:
  explicit Paylines(const SchemeConfig& scheme);

  /// Slides the badges in or out.
  void showLineNumber(bool show);
  /// Until hideAllLines().
  void blinkLine(int payline);
  void hideAllLines();

 private:
  void initLines(const SchemeConfig& scheme);
  void initLineNumbers(const SchemeConfig& scheme);

  std::vector<engine::Sprite*> _lines;
  engine::Node* _leftNumberNode = nullptr;
  engine::Node* _rightNumberNode = nullptr;
  bool _lineNumbersShown = true;
};
