#pragma once

#include <cstdint>

#include "game/data/event/GameEvents.h"

namespace tav {
struct ShopProduct;
}

/// A verified purchase has been delivered.
struct BoughtProductEvent : tav::WEvent {
  explicit BoughtProductEvent(const tav::ShopProduct* product) : WEvent(kEventTypeBoughtProduct), product(product) {}

  /// Valid only during the delivery of the event.
  const tav::ShopProduct* product;
};

/// The game's side of a purchase. The shops take the payment; this carries their requests to the server, keeps the
/// player informed and hands over the goods.
namespace purchases {

/// Installs the game's callbacks and senders in tav::ShopMan.
void connectShops();

/// What the ad rules are told that the player has spent: any purchase at all is over their threshold.
int64_t measureForAds();

}  // namespace purchases
