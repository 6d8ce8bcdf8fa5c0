#include <algorithm>

#include "game/flow/LogicMan.h"
#include "game/flow/logic/Neighbours.h"
#include "game/flow/messages/ServerRecords.h"

using namespace neighbours;

namespace {

auto findPending(int rewardId) { return std::ranges::find(game().pendingRewards, rewardId, &RewardRecord::rewardId); }

bool isPending(int rewardId) { return findPending(rewardId) != game().pendingRewards.end(); }

}  // namespace

void LogicMan::onGetReward(const S2CGetReward& answer) {
  const RewardData& offered = answer.rewardData;
  std::set<int>& received = game().excludeRewardIds;

  game().pendingRewards.clear();
  for (const RewardRecord& reward : offered.rewardRecords) {
    if (!received.contains(reward.rewardId) && !isPending(reward.rewardId)) game().pendingRewards.push_back(reward);
  }
  std::erase_if(received, [&](int rewardId) { return !offered.rewardIds.contains(rewardId); });
  showReward();
}

void LogicMan::showReward() {
  if (_rewardOnOffer || game().pendingRewards.empty()) return;
  _rewardOnOffer = true;
  Screens::present(screens().createRewardPopup(game().pendingRewards.back()));
}

void LogicMan::acceptReward(int rewardId) {
  if (const std::optional<RewardRecord> reward = receiveReward(rewardId)) reward->apply();
}

void LogicMan::refuseReward(int rewardId) { receiveReward(rewardId); }

std::optional<RewardRecord> LogicMan::receiveReward(int rewardId) {
  _rewardOnOffer = false;
  if (!isPending(rewardId)) return std::nullopt;

  const auto pending = findPending(rewardId);
  RewardRecord reward = *pending;
  game().pendingRewards.erase(pending);
  game().excludeRewardIds.insert(rewardId);
  return reward;
}
