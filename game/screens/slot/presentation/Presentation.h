#pragma once

#include <functional>

#include "game/screens/slot/presentation/Paylines.h"
#include "game/screens/slot/presentation/SymbolEffects.h"
#include "game/screens/slot/reels/ReelBoard.h"

/// Shows what the last spin won, in stages: all winning lines, then the bonus lines, or the scatters, or each winning
/// line in turn. One stage runs at a time, and its timer starts the next.
class Presentation : public engine::Node {
 public:
  struct Callbacks {
    /// The bonus lines have been shown for the first time; the round goes on after the bonus game.
    std::function<void()> onBonusShown;
    std::function<void()> onRoundEnd;
  };

  /// Draws the paylines itself, so it belongs just above `board`.
  Presentation(ReelBoard& board, Callbacks callbacks);

  /// Lines that are all there is to a round that the player spun by hand go on cycling, and its end never comes.
  void showResult();
  /// Takes up a round with its scatters, after its bonus game.
  void showRoundBlinkScatterStage();
  /// Cycles through the winning and bonus lines of a round whose bonus game has been played.
  void replayBonusLines();
  /// Clears the board for a spin.
  void stop();

 private:
  void showRoundBlinkStage();
  void showRoundBlinkAllStage();
  void onRoundBlinkAllStageEndCallBack();
  void showRoundBlinkEachStage(int payline);
  /// On to the next winning line, or back to all of them after the last.
  void showRoundBlinkEachCallBack(int payline);
  void showRoundBlinkBonusStage();
  void onRoundBlinkBonusStageEndCallBack();
  void onRoundBlinkScatterStageEndCallBack();
  void markCell(int payline, int reel, EffectOccasion occasion);
  /// Clears the board after that time, and goes on with `next`.
  void endStageAfter(float seconds, std::function<void()> next);

  ReelBoard& _board;
  Paylines* _paylines;
  Callbacks _callbacks;
  bool _replaying = false;
};
