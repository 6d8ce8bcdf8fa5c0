#pragma once

#include <functional>
#include <vector>

#include "game/screens/slot/reels/Reel.h"
#include "platform/engine/scene/ClippingNode.h"

/// The machine's window: the reels, their sounds and suspense, and the layers on which a result is marked.
class ReelBoard : public engine::ClippingNode {
 public:
  /// At rest on `grid`.
  ReelBoard(const SlotConfig& machine, const SymbolGrid& grid);

  /// Turns the reels and stops them on `grid` from left to right; `onSpinEnd` is called when the last one rests.
  void startSpin(const SymbolGrid& grid, std::function<void()> onSpinEnd);
  /// Does nothing to reels at rest.
  void quickStop();

  const SlotConfig& machine() const { return _machine; }
  /// Also in the upper cells of a tall symbol.
  int symbolAt(CellPosition cell) const;
  engine::Sprite* spriteAt(CellPosition cell) const;

  /// Hides the symbol in a cell, and returns a copy above the reels that may be animated in its place.
  engine::Sprite* addStandIn(CellPosition cell);
  engine::Sprite* addFrame(int payline, CellPosition cell);
  /// Removes the stand-ins and the frames, and shows every symbol again.
  void clearMarks();

 private:
  void update(float seconds);
  void onReelBraking(int reel);
  void onSpinEnd();

  const SlotConfig& _machine;
  std::vector<Reel*> _reels;
  engine::Node* _animNode;
  engine::Node* _frameNode;

  SymbolGrid _grid;
  std::function<void()> _onSpinEnd;
  /// Until this spin has had its anticipation or has been cut short.
  bool _mayAnticipate = false;
};
