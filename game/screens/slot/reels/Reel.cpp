/*
 * Simulates one turning column as a short queue of cells and a vertical offset. The offset runs
 * downwards until a whole row has passed; then it is wrapped, a new cell enters at the top and the
 * bottom one leaves. A count of the rows passed decides whether that cell is filler or part of the
 * result, and when the reel brakes. Sprites are placed last in an update, from the queue and the
 * offset.
 */
#include "game/screens/slot/reels/Reel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/data/player/Game.h"
#include "game/screens/slot/reels/BoardGeometry.h"

using namespace engine;

namespace {

constexpr float kStartAcceleration = -10000;
constexpr float kFullSpeed = -1000;
constexpr float kAnticipationBoost = -200;
/// A reel overshoots at this speed, and is pulled back up until it is within `kRestTolerance` of its place.
constexpr float kBounceSpeed = -100;
constexpr float kBounceAcceleration = 1000;
constexpr float kRestTolerance = 1;

constexpr int kAnyHeight = 0;

}  // namespace

Reel::Reel(const SlotConfig& machine, int index, const SymbolGrid& grid) : _machine(machine), _index(index) {
  initSymbols(grid);
}

void Reel::initSymbols(const SymbolGrid& grid) {
  takeResult(grid);
  for (const int id : _result) setActiveSymbol(addSymbolSprite(id));
  genActiveSymbol(kAnyHeight);
  placeSprites();
}

void Reel::takeResult(const SymbolGrid& grid) {
  _result.clear();
  // The grid is stored row by row from the bottom: with 5 reels, row 1 of reel 2 is entry 7.
  for (int row = 0; row < _machine.rows; ++row) _result.push_back(grid[_index + _machine.reels * row]);
}

void Reel::start(const SymbolGrid& grid, int rowsToSpin) {
  takeResult(grid);
  _columnState = SpinState::kAccelerating;
  _columnSpeed = 0;
  _rowsSpun = 0;
  _rowsToSpin = rowsToSpin;
}

void Reel::anticipate(int extraRows) {
  _rowsToSpin += extraRows;
  // This lasts only on a reel in its steady state, because the accelerating step clamps the speed
  // to `kFullSpeed`.
  _columnSpeed += kAnticipationBoost;
}

void Reel::quickStop() {
  if (_columnState == SpinState::kAccelerating) {
    _columnState = SpinState::kSteady;
    _columnSpeed = kFullSpeed;
  }
  // The symbol that is entering is completed first: after 12 rows with 2 cells pending, the result
  // starts with row 15. The minimum keeps a result that is already due sooner, or already
  // entering, where it is.
  _rowsToSpin = std::min(_rowsToSpin, _rowsSpun + _pendingSymbols + 1);
}

void Reel::update(float seconds) {
  if (_columnState == SpinState::kStopped) return;
  _columnOffset += _columnSpeed * seconds;
  if (_columnState == SpinState::kDecelerating) {
    updateInDecelState(seconds);
  } else if (_columnState == SpinState::kAccelerating) {
    updateInAccelState(seconds);
  } else {
    updateInSteadyState();
  }
  placeSprites();
}

void Reel::updateInAccelState(float seconds) {
  _columnSpeed = std::max(_columnSpeed + kStartAcceleration * seconds, kFullSpeed);
  // `std::max` returns `kFullSpeed` itself, so the comparison is exact. The state must change
  // before the row passes, because that row may set the reel braking.
  if (_columnSpeed == kFullSpeed) _columnState = SpinState::kSteady;
  updateInSteadyState();
}

void Reel::updateInSteadyState() {
  if (const float rowHeight = cellSize(_machine).height; _columnOffset <= -rowHeight) {
    _columnOffset += rowHeight;
    spinOneRow();
  }
}

void Reel::updateInDecelState(float seconds) {
  _columnSpeed += kBounceAcceleration * seconds;
  // Both tests are needed: a reel may start braking within the tolerance, and without the speed
  // test it would rest at once instead of dipping and coming back.
  if (_columnSpeed < 0 || _columnOffset < -kRestTolerance) return;
  _columnState = SpinState::kStopped;
  _columnOffset = 0;
}

void Reel::spinOneRow() {
  // With 10 rows to spin and a window of 3, row 9 gives -1 and takes filler at most 1 high, so
  // that it cannot reach into the result. Rows 10 to 12 bring the result, and row 13 adds the cell
  // above the window and brakes.
  const int resultRow = ++_rowsSpun - _rowsToSpin;
  if (resultRow < 0) {
    genActiveSymbol(-resultRow);
  } else if (resultRow < _machine.rows) {
    setActiveSymbol(addSymbolSprite(_result[resultRow]));
  } else {
    genActiveSymbol(_rowsToSpin);
    _columnState = SpinState::kDecelerating;
    _columnSpeed = kBounceSpeed;
  }
}

Reel::ActiveSymbol Reel::addSymbolSprite(int id) {
  if (id < 0) {
    // An upper cell builds on the one below, so cells must be queued one at a time, from the
    // bottom up. A symbol 7 that is 3 high gives the ids 7, -7, -7.
    const ActiveSymbol& below = _cells.back();
    --_pendingSymbols;
    return {id, below.sprite, below.rowsAboveHead + 1};
  }
  _pendingSymbols = heightOf(id) - 1;
  return {id, addChild(make<Sprite>(_machine.getSymbolImage(id))), 0};
}

void Reel::setActiveSymbol(ActiveSymbol cell) {
  _cells.push_back(std::move(cell));
  if (std::ssize(_cells) <= _machine.rows + 1) return;
  // The bottom cell has left the window. Its sprite goes with it unless the cell above shows the same symbol.
  if (_cells[0].sprite != _cells[1].sprite) _cells[0].sprite->removeFromParent();
  _cells.pop_front();
}

void Reel::genActiveSymbol(int maxHeight) {
  if (_pendingSymbols > 0) {
    setActiveSymbol(addSymbolSprite(-std::abs(_cells.back().id)));
  } else {
    setActiveSymbol(addSymbolSprite(
        _machine.genSymbol(Game::getInstance()->symbolProbGroup, _index, /*weighted=*/false, maxHeight)));
  }
}

void Reel::placeSprites() {
  for (int row = 0; row < std::ssize(_cells); ++row) {
    const ActiveSymbol& cell = _cells[row];
    // All cells of a tall symbol arrive at the same spot, even when its lowest cell has left: row
    // 0 with one row below it counts from row -1.
    const Vec2 atRest = cellCenter(_machine, {row - cell.rowsAboveHead, _index}, heightOf(cell.id));
    cell.sprite->setPosition(atRest + Vec2(0, _columnOffset));
  }
}

int Reel::heightOf(int id) const { return _machine.symbols().at(std::abs(id)).height; }
