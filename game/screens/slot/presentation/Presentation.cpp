/*
 * Runs the stages that show a result as a chain of timed steps. Each stage marks its lines or
 * cells and hands its successor to endStageAfter(), which clears the marks before moving on.
 * Winning lines come first, then bonus lines or, without them, scatters. The bonus stage leaves
 * the chain through onBonusShown, and showRoundBlinkScatterStage() is the way back in. The pending
 * timer is an action on this node, so stop() breaks the chain by stopping the actions.
 */
#include "game/screens/slot/presentation/Presentation.h"

#include <utility>

#include "core/util/Format.h"
#include "core/util/Random.h"
#include "game/data/player/Game.h"
#include "game/screens/common/Ui.h"

using namespace engine;

namespace {

constexpr uint32_t kWinSounds = 4;
constexpr float kEmptyFreeSpinSeconds = 2;

const SpinResult& result() { return Game::getInstance()->result; }

}  // namespace

Presentation::Presentation(ReelBoard& board, Callbacks callbacks)
    : _board(board), _paylines(addChild(make<Paylines>(*board.machine().scheme))), _callbacks(std::move(callbacks)) {}

void Presentation::showResult() {
  if (result().lineWin >= 1) {
    _paylines->showLineNumber(true);
    ui::playSound(tav::formatText("audio/spin_win%d.mp3", tav::Random::systemRandom() % kWinSounds + 1));
  }
  _replaying = false;
  showRoundBlinkStage();
}

void Presentation::replayBonusLines() {
  // Without an effect the cycle could take no time at all.
  if (result().bonusLines.empty() || effectSeconds(_board.machine(), kSymbolBonus) == 0) return;
  // Makes the end of the bonus stage loop back to the first stage instead of reporting the bonus a
  // second time.
  _replaying = true;
  _paylines->hideAllLines();
  showRoundBlinkStage();
}

void Presentation::stop() {
  stopAllActions();
  _paylines->hideAllLines();
  _paylines->showLineNumber(false);
}

void Presentation::showRoundBlinkStage() {
  if (!result().winLines.empty()) {
    showRoundBlinkAllStage();
  } else if (!result().bonusLines.empty()) {
    showRoundBlinkBonusStage();
  } else if (!result().scatterPositions.empty()) {
    showRoundBlinkScatterStage();
  } else if (result().isInFreeSpin()) {
    endStageAfter(kEmptyFreeSpinSeconds, _callbacks.onRoundEnd);
  } else {
    _callbacks.onRoundEnd();
  }
}

void Presentation::showRoundBlinkAllStage() {
  for (const auto& [payline, length] : result().winLines) _paylines->blinkLine(payline);
  endStageAfter(kTwoBlinksSeconds, [this] { onRoundBlinkAllStageEndCallBack(); });
}

void Presentation::onRoundBlinkAllStageEndCallBack() {
  if (!result().bonusLines.empty()) {
    showRoundBlinkBonusStage();
  } else if (!result().scatterPositions.empty()) {
    showRoundBlinkScatterStage();
  } else if (!result().isInFreeSpin() && !Game::getInstance()->autoSpin) {
    // Reached after spins by hand outside the free spins. autoSpin is read again after each pass,
    // so switching it on lets the cycle end in onRoundEnd().
    showRoundBlinkEachStage(result().winLines.begin()->first);
  } else {
    _callbacks.onRoundEnd();
  }
}

void Presentation::showRoundBlinkEachStage(int payline) {
  _paylines->blinkLine(payline);
  // The map leads from payline to length, counted from reel 0: a length of 3 marks reels 0, 1 and
  // 2.
  for (int reel = 0; reel < result().winLines.at(payline); ++reel) {
    markCell(payline, reel, EffectOccasion::kWinningLine);
  }
  endStageAfter(kTwoBlinksSeconds, [this, payline] { showRoundBlinkEachCallBack(payline); });
}

void Presentation::showRoundBlinkEachCallBack(int payline) {
  if (const auto next = result().winLines.upper_bound(payline); next != result().winLines.end()) {
    showRoundBlinkEachStage(next->first);
  } else {
    showRoundBlinkAllStage();
  }
}

void Presentation::showRoundBlinkBonusStage() {
  for (const auto& [payline, reels] : result().bonusLines) {
    _paylines->blinkLine(payline);
    for (const int reel : reels) markCell(payline, reel, EffectOccasion::kTrigger);
  }
  endStageAfter(effectSeconds(_board.machine(), kSymbolBonus), [this] { onRoundBlinkBonusStageEndCallBack(); });
}

void Presentation::onRoundBlinkBonusStageEndCallBack() {
  if (_replaying) {
    showRoundBlinkStage();
  } else {
    _callbacks.onBonusShown();
  }
}

void Presentation::showRoundBlinkScatterStage() {
  _paylines->hideAllLines();
  for (const CellPosition cell : result().scatterPositions) animateSymbol(_board, cell, EffectOccasion::kTrigger);
  endStageAfter(effectSeconds(_board.machine(), kSymbolScatter), [this] { onRoundBlinkScatterStageEndCallBack(); });
}

void Presentation::onRoundBlinkScatterStageEndCallBack() { _callbacks.onRoundEnd(); }

void Presentation::markCell(int payline, int reel, EffectOccasion occasion) {
  const CellPosition cell{_board.machine().scheme->lines[payline].rows[reel], reel};
  blinkSprite(_board.addFrame(payline, cell));
  animateSymbol(_board, cell, occasion);
}

void Presentation::endStageAfter(float seconds, std::function<void()> next) {
  // Clears first, because next() may draw the marks of the following stage.
  const auto endStage = [this, next = std::move(next)] {
    _paylines->hideAllLines();
    _board.clearMarks();
    next();
  };
  // Zero comes from a symbol without an effect. The next stage then runs inside this call, so
  // endStageAfter() has to be the last thing that a stage does.
  if (seconds == 0) {
    endStage();
  } else {
    runAction(act::sequence({act::delay(seconds), act::call(endStage)}));
  }
}
