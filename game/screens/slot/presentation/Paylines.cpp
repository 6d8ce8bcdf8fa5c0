/*
 * Draws a picture for each payline and slides two groups of number badges in and out beside them.
 * The lines start visible and faint; the first hideAllLines() ends that overview for good, since
 * it leaves them hidden at full opacity for blinkLine() to show. Lines are addressed by their
 * index in the scheme, the order in which initLines() fills _lines.
 */
#include "game/screens/slot/presentation/Paylines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/screens/common/Ui.h"
#include "game/screens/slot/presentation/SymbolEffects.h"
#include "platform/engine/app/Director.h"

using namespace engine;

namespace {

/// A player who has just come in sees every line at once: the more there are, the fainter each, so that the
/// symbols read through them.
uint8_t overviewOpacity(int lines) {
  constexpr float kTen = 160;
  // Fades with the square root of the count: 10 lines or fewer get 160, 40 get 80. The lower limit
  // of 1 avoids a division by zero.
  return static_cast<uint8_t>(std::min(kTen, kTen * std::sqrt(10.0F / static_cast<float>(std::max(lines, 1)))));
}

constexpr float kSlideDistance = 16;
constexpr float kSlideSeconds = 0.2F;

Vec2 toVec2(catalogue::Point point) { return {point.x, point.y}; }

void slide(Node* badges, Vec2 outside, bool inwards) {
  // A slide still under way is dropped and the new one starts from its own end position, so the
  // two can't pull against each other.
  badges->stopAllActions();
  badges->setPosition(inwards ? outside : Vec2());
  badges->runAction(act::moveTo(kSlideSeconds, inwards ? Vec2() : outside));
}

}  // namespace

Paylines::Paylines(const SchemeConfig& scheme) {
  initLines(scheme);
  initLineNumbers(scheme);
}

void Paylines::initLines(const SchemeConfig& scheme) {
  for (int line = 0; line < scheme.lineCount(); ++line) {
    const ui::Place place{toVec2(scheme.lineNumbers[line].positions.front()), toVec2(scheme.lines[line].anchor)};
    _lines.push_back(ui::addSprite(this, scheme.getLineImage(line), place));
    // These pictures have one pixel to the point.
    _lines.back()->setScale(Director::getInstance()->contentScale());
    _lines.back()->setOpacity(overviewOpacity(scheme.lineCount()));
  }
}

void Paylines::initLineNumbers(const SchemeConfig& scheme) {
  _leftNumberNode = ui::addGroup(this);
  _rightNumberNode = ui::addGroup(this);
  for (int line = 0; line < scheme.lineCount(); ++line) {
    const LineNumberConfig& badges = scheme.lineNumbers[line];
    for (size_t badge = 0; badge < badges.positions.size(); ++badge) {
      const bool left = badges.leftSide[badge];
      ui::addSprite(left ? _leftNumberNode : _rightNumberNode, scheme.getNumberImage(line),
                    {toVec2(badges.positions[badge]), left ? anchor::kRight : anchor::kLeft});
    }
  }
}

void Paylines::showLineNumber(bool show) {
  // A repeated call does nothing; otherwise badges already in place would jump out and slide in
  // again.
  if (std::exchange(_lineNumbersShown, show) == show) return;
  slide(_leftNumberNode, {-kSlideDistance, 0}, show);
  slide(_rightNumberNode, {kSlideDistance, 0}, show);
}

void Paylines::blinkLine(int payline) { _lines[payline]->runAction(blinking()); }

void Paylines::hideAllLines() {
  for (Sprite* line : _lines) {
    // Blinking can be stopped at any point of its cycle, hidden or half faded, so both visibility
    // and opacity are reset.
    line->stopAllActions();
    line->setVisible(false);
    line->setOpacity(kOpaque);
  }
}
