#pragma once

#include <map>

#include "game/screens/common/Popup.h"

/// Every species of fish in a tank of its own, with the time until the one in the player's tank pays.
class FishPopup : public Popup<FishPopup> {
 private:
  void initUI() override;
  void addShelves(engine::Node* panel);
  void showSpecies(int fishId);
  /// The capacity and the time badges.
  void showTankState();

  ui::Text* _capacity = nullptr;
  /// By species. Each lies at the middle of its tank.
  std::map<int, engine::Node*> _slotNodes;
  std::map<int, ui::Text*> _timeLabels;
};
