#pragma once

#include <map>
#include <vector>

#include "game/data/event/GameEvents.h"
#include "game/screens/common/Ui.h"

/// The icons of the running buffs along the top of the screen, each with the spins or the time that it has left.
class BuffDisplay : public engine::Node {
 public:
  /// The icons run leftwards from `firstX`.
  explicit BuffDisplay(float firstX) : _firstX(firstX) {}

  void showBuffs();
  /// Passes over buffs that have no icon.
  void showBuffLabels(const std::vector<BuffInfo>& infos);
  void showTimeLeft();

 private:
  float _firstX;
  /// By item id.
  std::map<int, ui::Text*> _buffLabels;
};
