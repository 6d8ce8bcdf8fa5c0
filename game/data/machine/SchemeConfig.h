#pragma once

#include <string>
#include <vector>

#include "game/data/catalogue/Layouts.h"

/// One payline.
struct LineConfig {
  /// The anchor point of the payline's picture when it is placed on its badge.
  catalogue::Point anchor;
  /// The row crossed on each reel; row 0 is the bottom one.
  std::vector<int> rows;
};

/// The numbered badges of one payline, in the 320 x 480 design space.
struct LineNumberConfig {
  std::vector<bool> leftSide;
  std::vector<catalogue::Point> positions;
};

/// A payline layout that several machines share. Paylines count from 0.
struct SchemeConfig {
  explicit SchemeConfig(const catalogue::Layout& layout);

  int lineCount() const { return static_cast<int>(lines.size()); }

  std::string getFrameRoot() const;
  std::string getFrameImage(int line) const;
  std::string getLineRoot() const;
  std::string getLineImage(int line) const;
  std::string getNumberRoot() const;
  std::string getNumberImage(int line) const;
  std::string getFishFoodImage() const;

  std::string name;
  std::vector<LineNumberConfig> lineNumbers;
  std::vector<LineConfig> lines;
};
