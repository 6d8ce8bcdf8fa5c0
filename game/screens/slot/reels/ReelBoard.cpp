/*
 * Runs a spin across all reels and carries the marks laid over them afterwards. `startSpin` gives
 * each reel its share of rows and starts a frame timer; `update` then moves the reels, reacts when
 * one begins to brake, and ends the spin once all are at rest. The grid is kept for the whole
 * spin, because the sounds and the suspense are judged from it before the symbols are in view.
 */
#include "game/screens/slot/reels/ReelBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/screens/common/Ui.h"
#include "game/screens/slot/reels/BoardGeometry.h"
#include "game/screens/slot/reels/Suspense.h"
#include "platform/engine/audio/Audio.h"

using namespace engine;

namespace {

/// Even the fastest reel moves less than a row in this time.
constexpr float kLongestStep = 0.04F;
/// How much longer each reel turns than its left neighbour, in heights of the window.
constexpr double kWindowsBetweenStops = 2.5;
constexpr char kSpinTimer[] = "spin";

int rowsIn(double windows, const SlotConfig& machine) { return static_cast<int>(windows * machine.rows); }

}  // namespace

ReelBoard::ReelBoard(const SlotConfig& machine, const SymbolGrid& grid)
    : ClippingNode(kReelBoardRect), _machine(machine) {
  for (int reel = 0; reel < machine.reels; ++reel) _reels.push_back(addChild(make<Reel>(machine, reel, grid)));
  _animNode = ui::addGroup(this);
  _frameNode = ui::addGroup(this);
}

void ReelBoard::startSpin(const SymbolGrid& grid, std::function<void()> onSpinEnd) {
  _grid = grid;
  _onSpinEnd = std::move(onSpinEnd);
  _mayAnticipate = true;
  clearMarks();
  for (int reel = 0; reel < _machine.reels; ++reel) {
    // With 3 rows, five reels get 3, 10, 18, 25 and 33 rows; fractions are cut off.
    _reels[reel]->start(grid, rowsIn(reel * kWindowsBetweenStops + 1, _machine));
  }
  ui::playSound("audio/spin_btn.mp3");
  Audio::getInstance()->playMusic("audio/spin_bg.mp3");
  // A long frame slows the reels rather than letting them skip a row. At the boosted speed of
  // 1200, the longest step covers 48 points, while one of 3 rows is about 67 high.
  scheduleEveryFrame(kSpinTimer, [this](float seconds) { update(std::min(seconds, kLongestStep)); });
}

void ReelBoard::quickStop() {
  // Otherwise the next reel to brake could still lengthen the spin for those after it.
  _mayAnticipate = false;
  for (Reel* reel : _reels) reel->quickStop();
}

void ReelBoard::update(float seconds) {
  for (int index = 0; index < _machine.reels; ++index) {
    Reel& reel = *_reels[index];
    const Reel::SpinState before = reel.state();
    reel.update(seconds);
    // Comparing the states catches the one step in which a reel starts braking. Going from left to
    // right lets a reel lengthen the later ones before they move in the same frame.
    if (reel.state() != before && reel.state() == Reel::SpinState::kDecelerating) onReelBraking(index);
  }
  if (std::ranges::all_of(_reels, [](Reel* reel) { return reel->state() == Reel::SpinState::kStopped; })) onSpinEnd();
}

void ReelBoard::onReelBraking(int reel) {
  // A negative `anticipationReel` turns off the stop sounds as well as the suspense.
  if (_machine.anticipationReel < 0) return;
  ui::playSound(stopsOnTrigger(_machine, _grid, reel) ? "audio/spin_stop2.mp3" : "audio/spin_stop.mp3");
  if (!_mayAnticipate || !startsAnticipation(_machine, _grid, reel)) return;

  _mayAnticipate = false;
  Audio::getInstance()->stopMusic();
  ui::playSound("audio/spin_stop3.mp3");
  for (int later = reel + 1; later < _machine.reels; ++later) {
    // The addition grows with the distance, which keeps the stops apart: with 3 rows, the next
    // reel gets 13 more rows and the one after it 21.
    _reels[later]->anticipate(rowsIn((later - reel) * kWindowsBetweenStops + 2, _machine));
  }
}

void ReelBoard::onSpinEnd() {
  // The timer and the sounds end before the callback runs, since a spin started there uses the
  // same timer name and its own music.
  unschedule(kSpinTimer);
  Audio::getInstance()->stopMusic();
  Audio::getInstance()->stopAllEffects();
  // Taken out first, because it may start the next spin.
  std::exchange(_onSpinEnd, nullptr)();
}

int ReelBoard::symbolAt(CellPosition cell) const { return std::abs(_reels[cell.reel]->getActiveSymbol(cell.row).id); }

Sprite* ReelBoard::spriteAt(CellPosition cell) const {
  return _reels[cell.reel]->getActiveSymbol(cell.row).sprite.get();
}

Sprite* ReelBoard::addStandIn(CellPosition cell) {
  Sprite* symbol = spriteAt(cell);
  // The original stays hidden until `clearMarks` or the caller shows it again.
  symbol->setVisible(false);
  return ui::addSprite(_animNode, _machine.getSymbolImage(symbolAt(cell)), symbol->position());
}

Sprite* ReelBoard::addFrame(int payline, CellPosition cell) {
  return ui::addSprite(_frameNode, _machine.scheme->getFrameImage(payline), cellCenter(_machine, cell));
}

void ReelBoard::clearMarks() {
  _animNode->removeAllChildren();
  _frameNode->removeAllChildren();
  for (const Reel* reel : _reels) {
    for (const Ref<Node>& symbol : reel->children()) symbol->setVisible(true);
  }
}
