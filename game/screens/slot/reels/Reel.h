#pragma once

#include <deque>
#include <vector>

#include "game/data/machine/SlotConfig.h"
#include "platform/engine/scene/Sprite.h"

/// One column of the board. It scrolls filler symbols past, then brings a known result into view and bounces to rest.
class Reel : public engine::Node {
 public:
  enum class SpinState { kAccelerating, kSteady, kDecelerating, kStopped };

  /// One cell. The cells of a tall symbol share its sprite.
  struct ActiveSymbol {
    /// Negated in the cells above a tall symbol's lowest.
    int id;
    engine::Ref<engine::Sprite> sprite;
    int rowsAboveHead;
  };

  /// At rest on column `index` of `grid`.
  Reel(const SlotConfig& machine, int index, const SymbolGrid& grid);

  /// The result's bottom row will be the `rowsToSpin`th row to enter.
  void start(const SymbolGrid& grid, int rowsToSpin);
  /// `seconds` must be too short for more than one row to pass.
  void update(float seconds);
  /// Spins on for longer, and faster.
  void anticipate(int extraRows);
  /// Brings the result in as soon as the symbol that is entering is whole.
  void quickStop();

  SpinState state() const { return _columnState; }
  /// Row 0 is the window's bottom one; the row above the window is there too.
  const ActiveSymbol& getActiveSymbol(int row) const { return _cells[row]; }

 private:
  void initSymbols(const SymbolGrid& grid);
  void takeResult(const SymbolGrid& grid);
  void updateInAccelState(float seconds);
  /// Passes a row when the cells have moved by one. The accelerating step ends with it too.
  void updateInSteadyState();
  void updateInDecelState(float seconds);
  void spinOneRow();

  /// The cell that enters next at the top, with the symbol `id`.
  ActiveSymbol addSymbolSprite(int id);
  /// Lets `cell` in at the top; once the column is full, the bottom cell leaves.
  void setActiveSymbol(ActiveSymbol cell);
  void genActiveSymbol(int maxHeight);
  void placeSprites();
  int heightOf(int id) const;

  const SlotConfig& _machine;
  int _index;
  /// From the bottom row to the one just above the window.
  std::deque<ActiveSymbol> _cells;
  /// The upper cells of the topmost symbol that have yet to enter.
  int _pendingSymbols = 0;
  /// The window's rows, from the bottom.
  std::vector<int> _result;

  SpinState _columnState = SpinState::kStopped;
  /// Points per second; negative is down.
  float _columnSpeed = 0;
  /// How far the cells lie from their rows.
  float _columnOffset = 0;
  int _rowsSpun = 0;
  int _rowsToSpin = 0;
};
