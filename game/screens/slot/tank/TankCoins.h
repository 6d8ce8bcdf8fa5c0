#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/widget/MenuItem.h"

/// The coins that the fish have dropped. They sink to the floor and lie there until a tap on any one collects them all.
/// They only stand for what the player state holds, so one that is lost costs nothing.
class TankCoins : public engine::Node {
 public:
  static constexpr char kOwnFishCoin[] = "ui/fish/coin.plist";
  static constexpr char kExtraFishCoin[] = "ui/fish/coin2.plist";

  /// Collected coins fly across `flightLayer`, and each calls `fishCoinCollected` at the counter.
  /// The coins that the player left uncollected rain in again.
  TankCoins(engine::Node& flightLayer, std::function<void()> fishCoinCollected);

  /// Without a place it falls from somewhere along the surface.
  void showCoinFall(const std::string& sheet, std::optional<engine::Vec2> from);
  /// The place of one of the coins that have landed, or of the oldest while none has.
  std::optional<engine::Vec2> randomRestingPlace() const;

 private:
  struct Coin {
    engine::Node* menu;
    engine::Sprite* sprite;
  };

  void restoreCoins();
  void collectFishCoin();

  engine::Node& _flightLayer;
  std::function<void()> _fishCoinCollected;
  /// Oldest first.
  std::vector<Coin> _fishCoins;
};
