/*
 * Drives a slot round from the press or swipe that starts it to the point where another can begin.
 * startSpin() asks LogicMan for a spin and sets the board going, showBetResults() starts the fish
 * feeding and the presentation side by side, and onRoundEnd() chooses what follows. The flags
 * _roundBlinkDone and _fishFoodDone join those two tracks: a spin by hand is possible again once
 * both are set. Bonus and double-win games come back in through their own end handlers, which lead
 * on to onRoundEnd().
 */
#include <cmath>

#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/StatusBar.h"
#include "game/screens/popups/OutOfMoneyPopup.h"
#include "game/screens/slot/SlotScene.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "game/screens/slot/presentation/FreeSpinOverlays.h"
#include "game/screens/slot/presentation/Presentation.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "game/screens/slot/reels/BoardGeometry.h"
#include "game/screens/slot/tank/FishTank.h"

using namespace engine;

namespace {

const SpinResult& result() { return Game::getInstance()->result; }
bool isAutoSpinOn() { return Game::getInstance()->autoSpin; }

}  // namespace

bool SlotScene::onTouchBegan(const Touch& touch) {
  _touchOnBoard = _spinEnabled && kReelBoardRect.contains(_spinBoard->toLocal(touch.location));
  return true;
}

void SlotScene::onTouchEnded(const Touch& touch) {
  const Vec2 swipe = touch.location - touch.start;
  // Y grows upwards, so a downward swipe has a negative y. It must be at least as steep as 45
  // degrees: (10, -30) spins, (-40, -30) does not.
  const bool downwards = swipe.y < 0 && std::abs(swipe.x) <= -swipe.y;
  if (_touchOnBoard && _spinEnabled && downwards) spinBtnCallBack();
}

void SlotScene::spinBtnCallBack() {
  _controls->enableAutoSpin(false);
  userSpin();
}

void SlotScene::holdSpinCallBack() {
  _controls->enableAutoSpin(!isAutoSpinOn());
  if (isAutoSpinOn()) ui::playSound("audio/autospin_active.mp3");
  userSpin();
}

void SlotScene::userSpin() {
  if (_spinEnabled) {
    startSpin();
  } else {
    // While the reels turn, _spinEnabled is false but the button is live, so this press means a
    // quick stop. The button then goes dead, as one stop is enough.
    _controls->enableSpinButton(false);
    _spinBoard->quickStop();
  }
}

void SlotScene::startSpin() {
  const LogicMan::SpinStart start = LogicMan::getInstance()->startSpin();
  if (start == LogicMan::kSpinNoCoins) onSpinRefused();
  if (start != LogicMan::kSpinStarted) return;

  onSpinStart();
  _spinBoard->startSpin(result().grid, [] { LogicMan::getInstance()->checkDelayedEvent(); });
}

void SlotScene::onSpinStart() {
  _meal = PlayerFish::Meal::ofLastSpin();
  // An auto-spin can start while the last round's fish are still eating. With this flag down, a
  // late onFishFed() can't enable the spin in mid-turn.
  _roundBlinkDone = false;
  enableSpin(false);
  // A second press is the quick stop.
  _controls->enableSpinButton(true);
  _controls->offerDoubleWin(true);
  if (!result().isInFreeSpin()) _controls->showWin(false, 0, /*isSpinWin=*/true);
  _presentation->stop();
}

void SlotScene::onSpinRefused() {
  _controls->enableAutoSpin(false);
  _controls->releaseSpinButton();
  roundBlinkEnableSpin();
  OutOfMoneyPopup::open(this);
}

void SlotScene::showBetResults() {
  _statusBar->showLevelExp(true);
  showSpinWin();
  showCoin();
  enableSpin(false);
  _roundBlinkDone = _fishFoodDone = false;
  _tankNode->showGenFishFoods(*_spinBoard, _meal, [this] { onFishFed(); });

  // After a spin by hand, winning lines alone cycle without ever reaching onRoundEnd(), so the
  // spin has to be freed here. With a bonus, scatters or a free spin the round still has steps to
  // come and stays locked.
  const bool hasSequel = !result().bonusLines.empty() || !result().scatterPositions.empty() || result().isInFreeSpin();
  if (!result().winLines.empty() && !hasSequel) roundBlinkEnableSpin();
  _presentation->showResult();
}

void SlotScene::showBonusWelcome() { BonusWelcomeFlash::open(this); }

void SlotScene::showFreeSpinWelcome() { FreeSpinWelcomeFlash::open(this); }

void SlotScene::onRoundEnd() {
  const bool hasFreeSpins = result().freeSpinsLeft >= 1;
  // With 3 left inside the free spins the next one starts, and with 0 they end. With 3 left
  // outside them they have yet to begin, so the welcome comes first.
  if (result().isInFreeSpin()) {
    if (hasFreeSpins) {
      startNextFreeSpin();
    } else {
      LogicMan::getInstance()->endFreeSpin();
    }
  } else if (hasFreeSpins) {
    showFreeSpinWelcome();
  } else if (isAutoSpinOn()) {
    startSpin();
  } else {
    roundBlinkEnableSpin();
    _presentation->replayBonusLines();
  }
}

void SlotScene::startNextFreeSpin() {
  _tankNode->showLeftFreeSpin(result().freeSpinsLeft);
  startSpin();
}

// The machine was left with these still to come. The bonus game was won first, and its end leads to the free spins.
void SlotScene::onEnterSlot() {
  if (LogicMan::getInstance()->canDealOwedBonusGame()) {
    enableSpin(false);
    showBonusWelcome();
  } else if (result().freeSpinsLeft >= 1) {
    enableSpin(false);
    showFreeSpinWelcome();
  }
}

void SlotScene::onFreeSpinStart() {
  _freeSpinOverlays->appear([this] { onFreeSpinAppear(); });
}

void SlotScene::onFreeSpinAppear() {
  _controls->showWin(false, 0, /*isSpinWin=*/true);
  startNextFreeSpin();
}

void SlotScene::onBonusGameEnd() {
  _controls->showWin(true, result().bonusWin, /*isSpinWin=*/false);
  _controls->offerDoubleWin(true);
  enableSpin(false);
  if (result().isInFreeSpin()) _freeSpinOverlays->show();
  if (result().scatterPositions.empty()) {
    onRoundEnd();
  } else {
    _presentation->showRoundBlinkScatterStage();
  }
}

void SlotScene::onDoubleWinGameEnd() {
  _controls->showWin(true, result().lastWin, /*isSpinWin=*/false);
  onRoundEnd();
}

void SlotScene::enableSpin(bool on) {
  _spinEnabled = on;
  _controls->enableBetting(on);
  _controls->enableSpinButton(on);
}

void SlotScene::roundBlinkEnableSpin() {
  _roundBlinkDone = true;
  // Betting opens as soon as the blinking is over, but the spin waits for the fish: whichever of
  // this and onFishFed() comes second enables it.
  _controls->enableBetting(true);
  if (_fishFoodDone) enableSpin(true);
}

void SlotScene::onFishFed() {
  _fishFoodDone = true;
  if (_roundBlinkDone) enableSpin(true);
}
