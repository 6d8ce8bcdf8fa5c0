#pragma once

#include "game/data/reward/RewardRecord.h"
#include "game/screens/common/Popup.h"

/// Lists a gift from the server, for the player to accept or refuse. When it has left, the flow offers the next. A gift
/// whose items find no room in the bag is not taken: the popup says so and leaves, and the gift waits.
class RewardPopup : public Popup<RewardPopup> {
 public:
  /// Writes the gift's title and operations on the popup, once, right after it is made. The flow keeps the gift and
  /// applies it; a copy here would take its operations away.
  void setRewardRecord(const RewardRecord& reward);

 private:
  void initUI() override;
  void onExit() override;
  void acceptBtnCallBack();
  void refuseBtnCallBack();

  engine::Sprite* _bg = nullptr;
  ui::CaptionedButton _accept{};
  ui::CaptionedButton _refuse{};
  /// The lines stay above this.
  float _buttonsTop = 0;
  int _rewardId = 0;
};
