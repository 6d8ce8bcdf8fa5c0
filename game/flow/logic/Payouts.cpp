/*
 * Pays out coins from the timed bonus, the fish and rewarded videos, and ends or lists the two
 * buffs. Time is measured as stored start times against the server's time, so most of these
 * methods do nothing until that is known. An extra fish goes round a cycle: checkExtraFishOutput
 * pays when its minutes are up and parks it at kWaiting, and collectFishCoin starts its clock
 * again.
 */
#include "game/flow/LogicMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "services/ads/AdLogicMan.h"

using namespace neighbours;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kDropsPerOutput = 2;
/// The start time of an extra fish that has paid and waits for the next collection.
constexpr int64_t kWaiting = 0;

// A buff without a positive start time is counted by spins instead.
bool isTimed(const Buff& buff) { return buff.startTime > 0; }

int64_t secondsLeft(const Buff& buff) {
  return saturatingSub(saturatingAdd(buff.startTime, buff.duration), game().serverTime());
}

}  // namespace

// Negative amounts are valid: startSpin takes the stake this way.
void LogicMan::changeCoins(int64_t amount) {
  game().addCoins(amount);
  post(kEventTypeCoinChanged);
}

void LogicMan::grantRewardedVideoCoins() {
  const int reward = tav::AdLogicMan::getInstance()->getConfig().rewardedVideoReward;
  if (reward > 0) changeCoins(reward);
}

// Grows in a straight line up to the level's full bonus: with 1000 coins over 600 seconds, 150
// seconds give 250. The check against the interval also keeps an interval of 0 from reaching the
// division.
int64_t LogicMan::accruedBonus() const {
  const int full = tables().getBonusCoin(game().level);
  const int interval = tables().getBonusInterval(game().level);
  const int64_t elapsed = saturatingSub(game().serverTime(), game().bonusTimeV2);
  if (elapsed < 0) return 0;
  if (elapsed >= interval) return full;
  return static_cast<int64_t>(static_cast<float>(full) * static_cast<float>(elapsed) / static_cast<float>(interval));
}

// The old bonusTimeV2 is needed for both the amount and the tracking, so it moves to the present
// last.
int64_t LogicMan::collectBonus() {
  const int64_t amount = accruedBonus();
  Track::collectBonus(amount, game().bonusTimeV2);
  game().addCoins(amount);
  game().bonusTimeV2 = game().serverTime();
  return amount;
}

void LogicMan::collectFishCoin() {
  game().addCoins(game().fishCoin);
  Track::collectFishCoin(tables().getFishId(game().level), game().fishCoin);
  game().fishCoin = 0;
  game().fishShowCoinCount = 0;
  game().extraFishShowCoinCount = 0;

  if (!game().serverTimeKnown) return;
  for (auto& [fishId, startTime] : game().extraFish) {
    // A fish still counting keeps its start time. Without server time the waiting fish stay parked
    // until a later collection.
    if (startTime == kWaiting) startTime = game().serverTime();
  }
}

void LogicMan::checkExtraFishOutput() {
  if (!game().serverTimeKnown) return;
  for (auto& [fishId, startTime] : game().extraFish) {
    const auto species = tables().extraFishConfigs.find(fishId);
    if (startTime == kWaiting || species == tables().extraFishConfigs.end()) continue;
    const ExtraFishConfig& config = species->second;
    if (game().serverTime() < saturatingAdd(startTime, int64_t{config.outputMinutes} * kSecondsPerMinute)) continue;

    // Parking the fish limits it to one output per collection, however long the player was away:
    // with 30 output minutes, three hours still pay once.
    startTime = kWaiting;
    game().addExtraFishCoin(config.outputCoin, kDropsPerOutput);
    ExtraFishOutputEvent event(fishId);
    post(event);
  }
}

void LogicMan::checkTimeoutBuffs() {
  if (!game().serverTimeKnown) return;
  bool anyEnded = false;
  // Pointers let the reset reach the stored buffs, and one event serves even when both end
  // together.
  for (Buff* buff : {&game().expBuff, &game().winBuff}) {
    if (!isTimed(*buff) || secondsLeft(*buff) > 0) continue;
    *buff = {};
    anyEnded = true;
  }
  if (anyEnded) post(kEventTypeBuffChanged);
}

void LogicMan::collectBuffInfos(std::vector<BuffInfo>& out, bool timedOnly) const {
  if (!game().serverTimeKnown) return;
  for (const Buff& buff : {game().expBuff, game().winBuff}) {
    if (buff.itemId == 0) continue;
    if (isTimed(buff)) {
      out.push_back({.itemId = buff.itemId, .countedBySpins = false, .left = secondsLeft(buff)});
    } else if (!timedOnly) {
      out.push_back({.itemId = buff.itemId, .countedBySpins = true, .left = buff.leftSpins});
    }
  }
}
