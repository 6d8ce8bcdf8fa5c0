/*
 * Turns a catalogue layout into the paylines and badges that machines share, and derives picture
 * paths from the layout's name.
 */
#include "game/data/machine/SchemeConfig.h"

#include "game/data/catalogue/Pictures.h"

// Both lists grow together, so one index names the same payline in each. Each payline gets a
// single badge here, and only as many rows as the layout has reels: three for a three-reel window.
SchemeConfig::SchemeConfig(const catalogue::Layout& layout) : name(layout.name) {
  for (const catalogue::Payline& payline : layout.paylines) {
    lineNumbers.push_back({.leftSide = {payline.badgeSide == catalogue::Side::kLeft}, .positions = {payline.badge}});
    lines.push_back({.anchor = payline.anchor, .rows = {payline.rows.begin(), payline.rows.begin() + layout.reels}});
  }
}

std::string SchemeConfig::getFrameRoot() const { return catalogue::frameRoot(name); }
// The file name is appended directly, so the root must already end in any separator it needs.
std::string SchemeConfig::getFrameImage(int line) const { return getFrameRoot() + catalogue::paylineFile(line); }
std::string SchemeConfig::getLineRoot() const { return catalogue::lineRoot(name); }
std::string SchemeConfig::getLineImage(int line) const { return getLineRoot() + catalogue::paylineFile(line); }
std::string SchemeConfig::getNumberRoot() const { return catalogue::numberRoot(name); }
std::string SchemeConfig::getNumberImage(int line) const { return getNumberRoot() + catalogue::paylineFile(line); }
std::string SchemeConfig::getFishFoodImage() const { return catalogue::fishFoodPicture(name); }
