#pragma once

#include <cstdint>
#include <string>

#include "game/screens/common/Popup.h"

/// Congratulates the player on a new level and lists what it brought, all of which has been granted already.
class LevelUpPopup : public Popup<LevelUpPopup> {
 public:
  LevelUpPopup(bool newSlotsUnlocked, int oldLevel, int newLevel)
      : _newSlotsUnlocked(newSlotsUnlocked), _oldLevel(oldLevel), _newLevel(newLevel) {}

  /// The left end of a place in the grid of rewards, which fills row by row.
  static engine::Vec2 getRewardShowPos(int index);

 private:
  void initUI() override;
  void onModalAppear() override;
  void closeBtnCallBack() override;

  void addRewards(engine::Node* panel) const;

  bool _newSlotsUnlocked;
  int _oldLevel;
  int _newLevel;
};
