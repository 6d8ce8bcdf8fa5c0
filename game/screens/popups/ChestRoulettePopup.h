#pragma once

#include <cstdint>
#include <vector>

#include "game/data/catalogue/ChestWheel.h"
#include "game/screens/common/Popup.h"

/// A prize wheel that turns once: the chest's pays coins and the meteor's experience. The prize is the player's as
/// soon as the wheel starts; the displays hear of it when its icons fly in.
class ChestRoulettePopup : public Popup<ChestRoulettePopup, tav::ModalLayer> {
 public:
  enum Kind { kMeteor, kChest };

  explicit ChestRoulettePopup(Kind kind) : Popup(/*popIn=*/true), _kind(kind) {}

 private:
  void initUI() override;
  void addSectorLabel(const catalogue::ChestSector& sector, float amountFontSize);
  void collectBtnCallBack();
  void flyIcons(int payout);
  void announcePrize() const;
  void finish();

  Kind _kind;
  /// By payout index, as written on the wheel.
  std::vector<int64_t> _amounts;
  engine::Sprite* _wheel = nullptr;
  engine::MenuItem* _collectButton = nullptr;
  int _levelAtSpin = 0;
  int64_t _coinsAtSpin = 0;
};
