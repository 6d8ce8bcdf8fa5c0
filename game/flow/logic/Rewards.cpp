/*
 * Takes the player through the gifts that the server offers. onGetReward rebuilds the pending
 * list, showReward presents one gift at a time, and acceptReward or refuseReward settles it;
 * _rewardOnOffer blocks a second popup meanwhile. Settled ids go into excludeRewardIds so that a
 * repeated answer does not offer them again, while ids in _rewardsAwaitingRoom stay pending but
 * are passed over.
 */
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
    // isPending drops an id that the same answer lists twice.
    if (!received.contains(reward.rewardId) && !isPending(reward.rewardId)) game().pendingRewards.push_back(reward);
  }
  // An id that the server no longer lists needs no remembering: of 3 and 5, a list of 5 and 7
  // leaves only 5.
  std::erase_if(received, [&](int rewardId) { return !offered.rewardIds.contains(rewardId); });
  showReward();
}

void LogicMan::showReward() {
  // A gift over the notice of an update or of a purchase would leave the notice's close button showing above it; it
  // comes after.
  if (_rewardOnOffer || _updateOnOffer || _purchaseNoticeOnOffer || _updateRequired) return;
  const auto& pending = game().pendingRewards;
  // Searches from the back: with 4, 7 and 9 pending and 9 awaiting room, 7 is offered.
  const auto offered = std::find_if(pending.rbegin(), pending.rend(), [this](const RewardRecord& reward) {
    return !_rewardsAwaitingRoom.contains(reward.rewardId);
  });
  if (offered == pending.rend()) return;
  _rewardOnOffer = true;
  Screens::present(screens().createRewardPopup(*offered));
}

bool LogicMan::acceptReward(int rewardId) {
  // Purchases and lotteries look for room first; so does a gift, rather than lose what finds none.
  if (const auto pending = findPending(rewardId);
      pending != game().pendingRewards.end() && !pending->fitsIn(game().inventory)) {
    _rewardOnOffer = false;
    _rewardsAwaitingRoom.insert(rewardId);
    return false;
  }
  if (const std::optional<RewardRecord> reward = receiveReward(rewardId)) reward->apply();
  return true;
}

// Also forgets ids that are no longer pending.
void LogicMan::releaseRewardsWithRoom() {
  std::erase_if(_rewardsAwaitingRoom, [](int rewardId) {
    const auto pending = findPending(rewardId);
    return pending == game().pendingRewards.end() || pending->fitsIn(game().inventory);
  });
}

void LogicMan::refuseReward(int rewardId) { receiveReward(rewardId); }

std::optional<RewardRecord> LogicMan::receiveReward(int rewardId) {
  _rewardOnOffer = false;
  _rewardsAwaitingRoom.erase(rewardId);
  if (!isPending(rewardId)) return std::nullopt;

  const auto pending = findPending(rewardId);
  // Copied before the erase below destroys the element.
  RewardRecord reward = *pending;
  game().pendingRewards.erase(pending);
  game().excludeRewardIds.insert(rewardId);
  return reward;
}
