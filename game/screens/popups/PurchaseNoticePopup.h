#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/screens/common/Popup.h"
#include "services/shop/records/ShopProduct.h"

/// Tells the player what became of a purchase that they no longer wait for: that it is paid and kept until the server
/// confirms it, or that it has been delivered, and what it brought.
class PurchaseNoticePopup : public Popup<PurchaseNoticePopup> {
 public:
  /// What a delivered purchase brought: its product, and for a pack of coins the coins granted, in hundredths.
  struct Goods {
    tav::ShopProduct product;
    int64_t coins = 0;
  };

  /// Without goods, the purchase is kept.
  explicit PurchaseNoticePopup(std::optional<Goods> delivered = std::nullopt) : _delivered(std::move(delivered)) {}

 private:
  void initUI() override;
  void onExit() override;

  std::optional<Goods> _delivered;
};
