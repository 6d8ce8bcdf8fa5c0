#pragma once

#include <vector>

#include "game/screens/common/Popup.h"

/// The player's item slots, three to a row. Looking at them clears the new-item mark.
class InventoryPopup : public Popup<InventoryPopup> {
 private:
  void initUI() override;
  void showSlot(size_t slot);

  /// Each holds its slot's icon and count.
  std::vector<engine::MenuItem*> _slots;
};
