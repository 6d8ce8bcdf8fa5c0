#pragma once

#include "game/screens/common/Popup.h"

/// Tells why the next world is closed: the level that opens it, with the offer of a look, or that it is yet to come.
class NewWorldPopup : public Popup<NewWorldPopup> {
 public:
  /// `world` is the one that the player is on.
  explicit NewWorldPopup(int world) : _world(world) {}

 private:
  void initUI() override;
  void viewBtnCallBack() const;

  int _world;
};
