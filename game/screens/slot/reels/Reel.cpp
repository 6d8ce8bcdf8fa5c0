#include "game/screens/slot/reels/Reel.h"

#include <algorithm>
#include <cstdlib>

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
  takeResult(grid);
  for (const int id : _result) addSymbol(id);
  addFiller(kAnyHeight);
  placeSprites();
}

void Reel::takeResult(const SymbolGrid& grid) {
  _result.clear();
  for (int row = 0; row < _machine.rows; ++row) _result.push_back(grid[_index + _machine.reels * row]);
}

void Reel::start(const SymbolGrid& grid, int rowsToSpin) {
  takeResult(grid);
  _state = SpinState::kAccelerating;
  _speed = 0;
  _rowsSpun = 0;
  _rowsToSpin = rowsToSpin;
}

void Reel::anticipate(int extraRows) {
  _rowsToSpin += extraRows;
  _speed += kAnticipationBoost;
}

void Reel::quickStop() {
  if (_state == SpinState::kAccelerating) {
    _state = SpinState::kSteady;
    _speed = kFullSpeed;
  }
  _rowsToSpin = std::min(_rowsToSpin, _rowsSpun + _pendingCells + 1);
}

void Reel::update(float seconds) {
  if (_state == SpinState::kStopped) return;
  _offset += _speed * seconds;
  if (_state == SpinState::kDecelerating) {
    updateInDecelState(seconds);
  } else {
    if (_state == SpinState::kAccelerating) updateInAccelState(seconds);
    if (const float rowHeight = cellSize(_machine).height; _offset <= -rowHeight) {
      _offset += rowHeight;
      spinOneRow();
    }
  }
  placeSprites();
}

void Reel::updateInAccelState(float seconds) {
  _speed = std::max(_speed + kStartAcceleration * seconds, kFullSpeed);
  if (_speed == kFullSpeed) _state = SpinState::kSteady;
}

void Reel::updateInDecelState(float seconds) {
  _speed += kBounceAcceleration * seconds;
  if (_speed < 0 || _offset < -kRestTolerance) return;
  _state = SpinState::kStopped;
  _offset = 0;
}

void Reel::spinOneRow() {
  const int resultRow = ++_rowsSpun - _rowsToSpin;
  if (resultRow < 0) {
    addFiller(-resultRow);
  } else if (resultRow < _machine.rows) {
    addSymbol(_result[resultRow]);
  } else {
    addFiller(_rowsToSpin);
    _state = SpinState::kDecelerating;
    _speed = kBounceSpeed;
  }
  dropBottomCell();
}

void Reel::addSymbol(int id) {
  if (id < 0) {
    const ActiveSymbol below = _cells.back();
    _cells.push_back({id, below.sprite, below.rowsAboveHead + 1});
    --_pendingCells;
  } else {
    _cells.push_back({id, addChild(make<Sprite>(_machine.getSymbolImage(id))), 0});
    _pendingCells = heightOf(id) - 1;
  }
}

void Reel::addFiller(int maxHeight) {
  if (_pendingCells > 0) {
    addSymbol(-std::abs(_cells.back().id));
  } else {
    addSymbol(_machine.genSymbol(Game::getInstance()->symbolProbGroup, _index, /*weighted=*/false, maxHeight));
  }
}

void Reel::dropBottomCell() {
  if (_cells[0].sprite != _cells[1].sprite) _cells[0].sprite->removeFromParent();
  _cells.pop_front();
}

void Reel::placeSprites() {
  for (int row = 0; row < std::ssize(_cells); ++row) {
    const ActiveSymbol& cell = _cells[row];
    const Vec2 atRest = cellCenter(_machine, {row - cell.rowsAboveHead, _index}, heightOf(cell.id));
    cell.sprite->setPosition(atRest + Vec2(0, _offset));
  }
}

int Reel::heightOf(int id) const { return _machine.symbols().at(std::abs(id)).height; }
