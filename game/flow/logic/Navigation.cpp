#include <algorithm>
#include <optional>

#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/resource/Animation.h"
#include "services/ads/AdLogicMan.h"

using namespace neighbours;

namespace {

constexpr int kWorlds = 3;

}  // namespace

void LogicMan::replaceScene(const engine::Ref<engine::Scene>& scene) {
  engine::Director::getInstance()->replaceScene(scene);
  // These were the business of the scene that is leaving.
  _roundUnderWay = false;
  _rewardOnOffer = false;
  _updateOnOffer = false;
  _purchaseNoticeOnOffer = false;
  showReward();
  if (_updateRequired) showForcedUpdate();
  if (!_saveFailureOnShow.empty()) showSaveFailure();
  if (_unreadSave) showUnreadSave();
}

void LogicMan::showSlotScene(const char* eventType) {
  if (!game().curSlotConfig) return;
  replaceScene(screens().createSlotScene());
  post(eventType);
}

engine::Ref<engine::Scene> LogicMan::createMapScene() {
  // The map, once it is on stage, offers again the gifts that have room in the inventory by now.
  releaseRewardsWithRoom();
  const int index = game().mapIndex;
  return screens().createMapScene(index >= 1 && index <= kWorlds ? index : 1);
}

void LogicMan::enterMap(int mapIndex) {
  game().mapIndex = mapIndex;
  returnMap();
}

// What a round has won stays with its machine: the coins are paid, and free spins and a bonus game wait for the next
// visit. A level that it reached and that has not been told yet is told on the map, which asks for it once it listens.
void LogicMan::returnMap() {
  const auto levelUp =
      std::ranges::find_if(_delayedEvents, [](const auto& event) { return event->type() == kEventTypeLevelUp; });
  std::unique_ptr<tav::WEvent> untold = levelUp == _delayedEvents.end() ? nullptr : std::move(*levelUp);
  clearDelayedEvent();
  game().setCurSlotId(Game::kNoSlot);
  replaceScene(createMapScene());
  if (untold) delayEvent(std::move(untold));
}

void LogicMan::enterSlot(int slotId) {
  const bool inAnother = game().curSlotId != Game::kNoSlot && game().curSlotId != slotId;
  if (!canChooseSlot(slotId) || inAnother || !game().setCurSlotId(slotId)) return;
  // A card game that was cut off goes on before anything else; its end leads to the machine.
  if (game().cardGames.contains(slotId)) {
    startDoubleWinGame();
  } else {
    showSlotScene(kEventTypeEnterSlot);
  }
  tav::AdLogicMan::getInstance()->onEnterPlaying();
}

void LogicMan::exitSlot() {
  returnMap();
  tav::AdLogicMan::getInstance()->onExitPlaying();
  tav::AdLogicMan::getInstance()->showAd(tav::AdLocation::kExitPlaying);
}

void LogicMan::startFreeSpin() {
  game().result.freeSpinWin = 0;
  post(kEventTypeFreeSpinStart);
}

void LogicMan::endFreeSpin() {
  SpinResult& round = game().result;
  Track::freeSpin(round.freeSpinsTotal, round.freeSpinWin);
  round.freeSpinsBefore = std::exchange(round.freeSpinsLeft, 0);
  round.lastWin = round.freeSpinWin;
  post(kEventTypeFreeSpinEnd);
}

engine::Ref<engine::Scene> LogicMan::dealBonusGame(const char* caller) {
  // A game that goes on from an earlier visit has paid this much already.
  const BonusPlay* kept = game().keptBonusGame();
  const std::optional<BonusPlay> before = kept ? std::optional(*kept) : std::nullopt;
  game().result.bonusWin = kept ? kept->paid : 0;
  if (engine::Ref<engine::Scene> scene = game().curSlotConfig->createBonusScene()) return scene;

  if (before) {
    engine::log("error:LogicMan::", caller, " machine ", game().curSlotId, " drops its kept bonus game ",
                before->gameId, " after ", before->picks.size(), " moves, which cannot be dealt again; it had paid ",
                before->paid);
  } else {
    engine::log("error:LogicMan::", caller, " machine ", game().curSlotId, " has no bonus game");
  }
  game().dropBonusGame();
  game().result.bonusWin = 0;
  return nullptr;
}

bool LogicMan::canDealOwedBonusGame() {
  if (!game().isBonusGameOwed()) return false;
  // Dealt once to see, and again as it starts, by when the screens have freed what they hold.
  return dealBonusGame("canDealOwedBonusGame") != nullptr;
}

void LogicMan::startBonusGame() {
  if (game().curSlotId == Game::kNoSlot) {
    game().result.bonusWin = 0;
    return;
  }
  purgeCachedData();
  if (const engine::Ref<engine::Scene> scene = dealBonusGame("startBonusGame")) {
    replaceScene(scene);
  } else {
    post(kEventTypeBonusGameEnd);
  }
}

void LogicMan::endBonusGame() {
  game().dropBonusGame();
  SpinResult& round = game().result;
  Track::bonusGame(round.bonusWin);
  round.lastWin = round.bonusWin;
  showSlotScene(kEventTypeBonusGameEnd);
}

void LogicMan::startDoubleWinGame() {
  purgeCachedData();
  replaceScene(screens().createDoubleWinScene());
}

void LogicMan::endDoubleWinGame(int rounds, int64_t initCoins) {
  Track::doubleWin(rounds, initCoins, game().result.lastWin);
  showSlotScene(kEventTypeDoubleWinGameEnd);
}

void LogicMan::purgeCachedData() {
  engine::AnimationCache::getInstance()->clear();
  engine::Director::getInstance()->purgeCachedData();
}
