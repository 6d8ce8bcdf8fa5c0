/*
 * Runs a spin from the stake to the reactions it causes. startSpin checks the coins, takes the
 * stake and calls genSpinResult, which settles the result at once and queues the events that
 * present it. Each checkDelayedEvent posts one of them, in the order big win, level up, bet
 * results. _roundUnderWay is set from the result until the last event leaves the queue.
 */
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "platform/engine/audio/Audio.h"
#include "services/ads/AdLogicMan.h"
#include "services/device/RateHelper.h"
#include "services/shop/ShopMan.h"

using namespace neighbours;

namespace {

/// The least line win that is a big one, in whole bets.
constexpr int kBigWinBets = 8;

// Free spins use up protected turns as well, since startSpin calls this for them too.
void chooseProbabilityGroup() {
  if (game().purchaseProtectProbTimes > 0) {
    --game().purchaseProtectProbTimes;
    game().symbolProbGroup = tables().purchaseProtectProbGroup;
  } else {
    game().updateSymbolProbGroup();
  }
}

}  // namespace

LogicMan::SpinStart LogicMan::startSpin() {
  if (game().curSlotId == Game::kNoSlot) return kSpinNoMachine;

  int stake = 0;
  // During free spins the stake stays 0, so neither the coins nor the bet level is checked.
  if (game().result.freeSpinsLeft <= 0) {
    if (game().coins < BetConfig::getBet(1)) return kSpinNoCoins;
    if (game().coins < BetConfig::getBet(game().betLevel)) {
      // Swaps a bet that the player cannot afford for a level looked up from the coins. The stake
      // is read afterwards, so it matches the new level.
      changeBetLevelWithoutCheck(BetConfig::getBetLevelNoMoreThanCoin(game().coins));
    }
    stake = BetConfig::getBet(game().betLevel);
  }
  chooseProbabilityGroup();
  if (stake > 0) changeCoins(-stake);
  genSpinResult();
  return kSpinStarted;
}

void LogicMan::genSpinResult() {
  clearDelayedEvent();
  const int oldLevel = game().level;
  game().genSpinResult();
  _roundUnderWay = true;

  // lineWin is measured in line bets, so a machine with 20 lines needs 8 * 20 = 160 for a big win.
  if (game().result.lineWin >= kBigWinBets * game().curSlotConfig->scheme->lineCount()) {
    delayEvent(std::make_unique<tav::WEvent>(kEventTypeBigWin));
    Track::bigWin();
  }
  // The slots are unlocked here, during the spin, and not when the event is shown; the event only
  // carries the outcome.
  if (game().level != oldLevel)
    delayEvent(std::make_unique<LevelUpEvent>(calculateUnlockedSlots(), oldLevel, game().level));
  delayEvent(std::make_unique<tav::WEvent>(kEventTypeShowBetResults));
}

void LogicMan::delayEvent(std::unique_ptr<tav::WEvent> event) { _delayedEvents.push_back(std::move(event)); }

void LogicMan::clearDelayedEvent() {
  _delayedEvents.clear();
  _roundUnderWay = false;
}

void LogicMan::checkDelayedEvent() {
  if (_delayedEvents.empty()) return;
  // Taken off the queue before it is posted, so a handler may ask for the next event or clear the
  // queue while this pointer keeps the current one alive.
  const std::unique_ptr<tav::WEvent> event = std::move(_delayedEvents.front());
  _delayedEvents.pop_front();
  // Lowered before the post, so handlers of the last event already see the round as over.
  if (_delayedEvents.empty()) _roundUnderWay = false;
  post(*event);
}

bool LogicMan::isBonusGameOwed() const { return game().isBonusGameOwed(); }

bool LogicMan::isRoundOwing() const {
  const SpinResult& round = game().result;
  return game().curSlotId != Game::kNoSlot && (isBonusGameOwed() || round.isInFreeSpin() || round.freeSpinsLeft > 0);
}

// Wraps round at both ends: with a highest level of 5, up from 5 gives 1 and down from 1 gives 5.
void LogicMan::changeBetLevel(bool up) {
  const int highest = BetConfig::getMaxBetLevel(game().level);
  const int current = game().betLevel;
  if (up) {
    changeBetLevelWithoutCheck(current < highest ? current + 1 : 1);
  } else {
    changeBetLevelWithoutCheck(current > 1 ? current - 1 : highest);
  }
}

void LogicMan::changeBetLevelWithoutCheck(int betLevel) {
  // exchange returns the old level, so the event is posted only on a real change.
  if (std::exchange(game().betLevel, betLevel) != betLevel) post(kEventTypeBetLevelChanged);
}

bool LogicMan::calculateUnlockedSlots() { return game().unlockReachedSlots(); }

bool LogicMan::canChooseSlot(int slotId) const { return tables().getSlotConfig(slotId) != nullptr; }

void LogicMan::onBigWin() {
  tav::RateHelper::getInstance()->logEvent(/*deferPrompt=*/true);
  engine::Audio::getInstance()->playEffect("audio/bigwin.mp3");
}

void LogicMan::onLevelUp() {
  const int level = game().level;
  tav::RateHelper::getInstance()->logEvent(/*deferPrompt=*/true);
  submitLevel(level);
  game().setMaxBetLevelAsPossible();
  post(kEventTypeBetLevelChanged);
  tav::AdLogicMan::getInstance()->onLevelUp(level);
  Track::achievedLevel(level, 0);
  tav::ShopMan::setPlayerLevel(level);
  engine::Audio::getInstance()->playEffect("audio/levelup.mp3");
}

// Leaves for the new slots only when no bonus game or free spins are outstanding; otherwise the
// queued events go on.
void LogicMan::onLevelUpClosed(bool newSlotsUnlocked) {
  if (newSlotsUnlocked && !isRoundOwing()) {
    exitSlot();
  } else {
    checkDelayedEvent();
  }
}
