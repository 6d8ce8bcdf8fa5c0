/*
 * Keeps the player's state between spins: the balance, the level, the server's clock, the machine
 * being played and the probability group. Balance changes made through `setCoins` are reported to
 * the observer, while a reset and level rewards write the balance directly. Entering a machine
 * restores what was saved for it in the record, picks the bet that goes with it and leaves an
 * empty grid for the next spin.
 */
#include "game/data/player/Game.h"

#include <algorithm>
#include <utility>

#include "core/util/ClientUtils.h"
#include "core/util/Time.h"
#include "game/data/Coins.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "platform/engine/base/Immortal.h"

namespace {

constexpr int kCoinChangesPerSubmission = 10;

}  // namespace

Game* Game::getInstance() {
  static engine::Immortal<Game> instance;
  return instance.get();
}

// Writes the members directly, so the observer hears neither of a spent balance nor of a machine
// being left.
void Game::clearUserData() {
  coins = exp = 0;
  level = 0;
  coinChangeCount = 0;
  expBuff = winBuff = {};
  inventoryNewItemFlag = adFree = false;
  freespins.clear();
  bonusGames.clear();
  bonusPlays.clear();
  cardGames.clear();
  bonusTimeV2 = chestTime = meteorTime = 0;
  fishFood = fishCoin = 0;
  fishShowCoinCount = extraFishShowCoinCount = 0;

  mapIndex = 0;
  unlockedSlots.clear();
  curSlotId = kNoSlot;
  curSlotConfig = nullptr;
  betLevel = 0;
  autoSpin = false;
  result = {};
  discountPercent = kNoDiscount;
  discountNotifyId = 0;
}

// The report comes first because it compares the new balance with the old one still in `coins`.
// Silent and unchanged balances count towards the next submission too.
void Game::setCoins(int64_t balance, bool silent) {
  reportCoinChange(balance, silent);
  coins = balance;
  if (++coinChangeCount < kCoinChangesPerSubmission) return;
  coinChangeCount = 0;
  if (_observer) _observer->onSubmitCoinsDue(coins);
}

void Game::reportCoinChange(int64_t balance, bool silent) const {
  if (!_observer) return;
  // Fires only on the way down past one coin, so a balance that is already below it does not
  // report again. Silent changes are included.
  if (balance < kOneCoin && coins >= kOneCoin) _observer->onOutOfCoins();
  if (silent) return;
  if (balance < coins) _observer->onCoinsConsumed(static_cast<uint32_t>(saturatingSub(coins, balance)));
  if (balance > coins) _observer->onCoinsOutput(static_cast<uint32_t>(saturatingSub(balance, coins)));
}

void Game::addCoins(int64_t amount) { setCoins(saturatingAdd(coins, amount), false); }

void Game::gainExp(int64_t amount) {
  const ConfigMan* config = ConfigMan::getInstance();
  if (level >= config->getTopLevel()) return;
  exp = saturatingAdd(exp, amount);
  // One gain can pass several levels: with 100 and then 150 needed, a gain of 300 from 0 climbs
  // two levels and leaves 50.
  while (exp >= config->getLevelExp(level)) {
    exp -= config->getLevelExp(level);
    ++level;
    coins = saturatingAdd(coins, config->getRewardCoin(level));
    if (level >= config->getTopLevel()) {
      // The top level gathers no experience, so the surplus is dropped.
      exp = 0;
      return;
    }
  }
}

void Game::setServerTime(int64_t now) {
  serverTimeKnown = true;
  // Only the distance to the uptime is kept: at server time 1000 and uptime 40 it is 960, and ten
  // seconds later `serverTime` gives 1010.
  serverTimeOffset = saturatingSub(now, tav::ClientUtils::sysUpTime());
  for (int64_t* time : {&bonusTimeV2, &chestTime, &meteorTime}) *time = std::min(*time, now);
}

int64_t Game::serverTime() const { return saturatingAdd(serverTimeOffset, tav::ClientUtils::sysUpTime()); }

PlaySession Game::startSession() const {
  return {.startTime = tav::Time::getTimeInSeconds(), .level = level, .exp = exp, .coins = coins};
}

void Game::onBecomeActive() { activeSession = startSession(); }

void Game::onEnterSlot() {
  slotSession = startSession();
  autoSpin = false;
}

bool Game::unlockReachedSlots() {
  // Ids are only added here, so a larger set means a new machine, and one that is open stays open.
  const size_t before = unlockedSlots.size();
  for (const auto& [id, slot] : ConfigMan::getInstance()->getSlotConfigs()) {
    if (slot.unlockLevel != SlotConfig::kSwitchedOff && slot.unlockLevel <= level) unlockedSlots.insert(id);
  }
  return unlockedSlots.size() > before;
}

bool Game::setCurSlotId(int slotId) {
  if (slotId == curSlotId) return true;
  if (slotId == kNoSlot) {
    // The id is cleared before the call, so the observer already finds no current machine in
    // `curSlotId`.
    const int left = std::exchange(curSlotId, kNoSlot);
    if (_observer) _observer->onSlotLeft(left);
    return true;
  }

  const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(slotId);
  // Refused before anything changes, so the player stays where they were.
  if (!slot || !unlockedSlots.contains(slotId)) return false;
  curSlotId = slotId;
  curSlotConfig = slot;
  onEnterSlot();

  // The last machine may have been left in the middle of its free spins.
  result.freeSpinsBefore = 0;
  if (const auto saved = freespins.find(slotId); saved != freespins.end() && saved->second.freespin > 0) {
    result.freeSpinsLeft = result.freeSpinsTotal = saved->second.freespin;
    betLevel = BetConfig::clampBetLevel(saved->second.betLevel);
  } else {
    result.freeSpinsLeft = result.freeSpinsTotal = 0;
    if (betLevel < 1) setMaxBetLevelAsPossible();
  }
  // Each saved game found from here on overrides the bet chosen before it. With free spins at
  // level 2, an owed bonus game at 3 and a card game at 5, the player enters at 5.
  if (const auto owed = bonusGames.find(slotId); owed != bonusGames.end()) {
    betLevel = BetConfig::clampBetLevel(owed->second);
  }
  for (const auto* kept : {&bonusPlays, &cardGames}) {
    if (const auto play = kept->find(slotId); play != kept->end())
      betLevel = BetConfig::clampBetLevel(play->second.betLevel);
  }
  clearSpinResult();
  return true;
}

void Game::setMaxBetLevelAsPossible() {
  betLevel = std::clamp(BetConfig::getBetLevelNoMoreThanCoin(coins), 1, BetConfig::getMaxBetLevel(level));
}

// Ranges include their first value and exclude their second, and where they overlap the group
// stays put. With 0 to 100 and 80 to 300, a rising balance changes group at 100, but a falling one
// changes back only below 80.
int Game::updateSymbolProbGroup() {
  const auto& ranges = ConfigMan::getInstance()->symbolProbGroups;
  int& group = symbolProbGroup;
  if (ranges.empty()) return group = 0;

  const int last = static_cast<int>(ranges.size()) - 1;
  // A saved group beyond the present ranges starts from the last one and walks down from there if
  // the balance is too low.
  if (group < 0 || group > last) group = last;
  if (coins < ranges[group].first) {
    while (group > 0 && coins < ranges[group].first) --group;
  } else {
    while (group < last && coins >= ranges[group].second) ++group;
  }
  return group;
}
