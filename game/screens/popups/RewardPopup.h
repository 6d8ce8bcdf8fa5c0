#pragma once

#include "game/data/reward/RewardRecord.h"
#include "game/screens/common/Popup.h"

/// Lists a gift from the server, for the player to accept or refuse. When it has left, the flow offers the next.
class RewardPopup : public Popup<RewardPopup> {
 public:
  /// The flow keeps the gift and applies it; a copy here would take its operations away.
  explicit RewardPopup(const RewardRecord& reward) : _listed(&reward), _rewardId(reward.rewardId) {}

 private:
  void initUI() override;
  void onExit() override;
  void acceptBtnCallBack();
  void refuseBtnCallBack();

  /// Read only while the popup lays itself out.
  const RewardRecord* _listed;
  int _rewardId;
};
