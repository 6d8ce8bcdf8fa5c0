/*
 * Plays a spin and settles what follows from it: line wins, free spins, bonus games, buffs and
 * fish. The machine fills `result`, and the later steps read it in turn, turning line bets into
 * coins and writing to the saved maps under the current machine's id. Bonus games are paid
 * separately, by the difference from what was last paid, and their moves are kept so that they can
 * be resumed.
 */
#include <algorithm>
#include <utility>

#include "game/data/Coins.h"
#include "game/data/event/EventMan.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"

namespace {

constexpr int kMaxDropsPerSpin = 3;

}  // namespace

void Game::clearSpinResult() {
  // Only the `SpinOutcome` part is reset; the free spin counters, `lastWin` and `bonusWin` live in
  // `SpinResult` and survive.
  const int cells = curSlotConfig ? 2 * curSlotConfig->rows * curSlotConfig->reels : 0;
  // A bonus game that is resumed returns into a new round, which must not show the lines of another.
  static_cast<SpinOutcome&>(result) = {};
  result.grid.assign(cells, 0);
}

void Game::genRandomResult() {
  if (curSlotConfig) curSlotConfig->genSymbols(symbolProbGroup, result.grid);
}

void Game::genSpinResult() {
  if (!curSlotConfig) return;
  betLevel = BetConfig::clampBetLevel(betLevel);
  const int bet = BetConfig::getBet(betLevel);

  curSlotConfig->spin(symbolProbGroup, curSlotConfig->scheme->lineCount(), result);
  payLineWin(bet);
  for (PlaySession* session : {&activeSession, &slotSession}) {
    ++session->spins;
    ++session->spinsByBetLevel[betLevel];
  }
  countFreeSpins();
  // A machine holds one owed game, so a further win replaces the bet level of the one waiting.
  if (!result.bonusLines.empty()) bonusGames[curSlotId] = betLevel;
  // This may raise the level, and `feedFish` then looks up its rates at the new one.
  gainExp(saturatingMul(bet, spendBuffSpin(expBuff)));
  feedFish(bet);
}

/// Gives this spin's multiplier, which holds even when the spin is the buff's last.
int Game::spendBuffSpin(Buff& buff) {
  // Until the server's time is known a buff neither multiplies nor loses a spin.
  if (!serverTimeKnown || buff.multiply < 1) return 1;
  const int multiply = buff.multiply;
  if (buff.leftSpins == 1) {
    buff = {};
    EventMan::getInstance()->dispatchEvent(kEventTypeBuffChanged);
  } else if (buff.leftSpins > 1) {
    --buff.leftSpins;
    BuffUpdateEvent event({{.itemId = buff.itemId, .countedBySpins = true, .left = buff.leftSpins}});
    EventMan::getInstance()->dispatchEvent(&event);
  }
  return multiply;
}

void Game::payLineWin(int bet) {
  // The buff loses a spin even when the spin wins nothing.
  const int multiply = spendBuffSpin(winBuff);
  // A line win of 50 at a bet of 2000 on 20 lines gives 5000, and a win buff of 2 makes it 10000.
  result.baseWin = mulDiv(result.lineWin, bet, curSlotConfig->scheme->lineCount());
  result.lastWin = saturatingMul(result.baseWin, multiply);
  if (result.lineWin > 0) addCoins(result.lastWin);
}

void Game::countFreeSpins() {
  const int won = result.freeSpins;
  // Spins left at this point mean that this spin was itself a free one. With 3 left and 5 won, 7
  // remain and the total grows by 5.
  if (result.freeSpinsLeft > 0) {
    result.freeSpinWin = saturatingAdd(result.freeSpinWin, result.baseWin);
    result.freeSpinsTotal = saturatingAdd(result.freeSpinsTotal, won);
    setFreeSpin(curSlotId, saturatingAdd(result.freeSpinsLeft - 1, won), betLevel);
  } else {
    result.freeSpinsTotal = won;
    setFreeSpin(curSlotId, won, betLevel);
  }
}

void Game::payBonusWin(int64_t win) {
  bonusGames.erase(curSlotId);
  if (const auto kept = bonusPlays.find(curSlotId); kept != bonusPlays.end()) kept->second.paid = win;
  // Raising the win from 300 to 500 pays 200, and repeating 500 pays nothing. Lowering it to 100
  // takes 400, or the whole balance if that is less.
  if (const int64_t due = saturatingSub(win, std::exchange(result.bonusWin, win)); due != 0) {
    setCoins(std::max<int64_t>(0, saturatingAdd(coins, due)), false);
  }
}

void Game::dropBonusGame() {
  bonusGames.erase(curSlotId);
  bonusPlays.erase(curSlotId);
}

const BonusPlay* Game::keptBonusGame() const {
  // The pointer returned lasts only as long as the entry, which `finishBonusGame` and
  // `dropBonusGame` erase.
  const auto kept = bonusPlays.find(curSlotId);
  return kept == bonusPlays.end() ? nullptr : &kept->second;
}

// The first move fixes the bet and what had been paid: a pick that pays is noted in the frame of its payment.
void Game::keepBonusPick(int gameId, std::vector<int> deal, BonusPick pick) {
  const auto [kept, isNew] = bonusPlays.try_emplace(curSlotId);
  BonusPlay& play = kept->second;
  if (isNew) {
    play.gameId = gameId;
    play.betLevel = betLevel;
    play.paid = result.bonusWin;
  }
  play.deal = std::move(deal);
  play.picks.push_back(pick);
}

void Game::setFreeSpin(int slotId, int count, int atBetLevel) {
  if (count < 1) {
    freespins.erase(slotId);
  } else {
    freespins[slotId].freespin = count;
    freespins[slotId].betLevel = atBetLevel;
  }
  // When the last free spin leaves 0, the count before it is still 1, so that spin counts as free;
  // the next paid spin sets both to 0.
  if (slotId == curSlotId) result.freeSpinsBefore = std::exchange(result.freeSpinsLeft, count);
}

void Game::feedFish(int bet) {
  result.fishCoinDrops = 0;
  if (result.fishFoodPositions.empty()) return;
  fishFood = saturatingAdd(fishFood, std::ssize(result.fishFoodPositions) * bet);

  int64_t foodPerFish = 0;
  int64_t coinsPerFish = 0;
  ConfigMan::getInstance()->getFishEconomic(level, foodPerFish, coinsPerFish);
  // The rates start at 0, so this also guards the division. Food that is not enough for a fish
  // stays for later spins.
  if (foodPerFish <= 0 || fishFood < foodPerFish) return;

  // With 1100 food and 250 a fish, 4 fish pay their coins and 100 food remains, while only 3 drops
  // are shown.
  const int64_t fish = fishFood / foodPerFish;
  fishFood %= foodPerFish;
  fishCoin = saturatingAdd(fishCoin, saturatingMul(fish, coinsPerFish));
  result.fishCoinDrops = static_cast<int>(std::min<int64_t>(fish, kMaxDropsPerSpin));
  // Own and extra drops share the tank's limit: with 38 own and 1 extra, 3 more drops bring the
  // own count to 39. The coins are not limited by it.
  fishShowCoinCount = std::min(fishShowCoinCount + result.fishCoinDrops, kMaxDropsInTank - extraFishShowCoinCount);
}

void Game::addExtraFishCoin(int64_t amount, int drops) {
  fishCoin = saturatingAdd(fishCoin, amount);
  result.fishCoinDrops = drops;
  extraFishShowCoinCount = std::min(extraFishShowCoinCount + drops, kMaxDropsInTank - fishShowCoinCount);
}
