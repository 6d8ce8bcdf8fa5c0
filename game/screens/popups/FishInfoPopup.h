#pragma once

#include "game/screens/common/Popup.h"
#include "game/screens/popups/FishSpecies.h"

/// One species: what it pays, and the buttons that unlock it or move it in and out of the tank.
class FishInfoPopup : public Popup<FishInfoPopup> {
 public:
  /// Fills the popup for one species, once, right after it is made. The tuning must know the species.
  void setFishId(int fishId);

 private:
  void initUI() override;
  std::string description() const;
  void addUnlocking(engine::Node* panel);
  void addTankButtons(engine::Node* panel);

  void unlockBtnCallBack();
  /// Makes `fish` the tank's extra fish, with the times at which their periods began.
  void restock(std::map<int, int64_t> fish);

  engine::Sprite* _bg = nullptr;
  FishSpecies _fish{0};
  ExtraFishConfig _config;
};
