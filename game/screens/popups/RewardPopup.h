#pragma once

#include "game/data/reward/RewardRecord.h"
#include "game/screens/common/Popup.h"

/// Lists a gift from the server, for the player to accept or refuse. When it has left, the flow offers the next.
class RewardPopup : public Popup<RewardPopup> {
 public:
  explicit RewardPopup(RewardRecord reward) : _reward(std::move(reward)) {}

 private:
  void initUI() override;
  void onExit() override;
  void acceptBtnCallBack();
  void refuseBtnCallBack();

  RewardRecord _reward;
};
