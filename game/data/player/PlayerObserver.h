#pragma once

#include <cstdint>

/// Hears from the player state what analytics and the leaderboard need to know.
class PlayerObserver {
 public:
  virtual ~PlayerObserver() = default;

  // These three come before the balance changes. Amounts are the low 32 bits of the difference.
  virtual void onOutOfCoins() = 0;
  virtual void onCoinsConsumed(uint32_t amount) = 0;
  virtual void onCoinsOutput(uint32_t amount) = 0;

  /// The balance has been set often enough since it last went to the leaderboard.
  virtual void onSubmitCoinsDue(int64_t coins) = 0;
  /// `Game::slotSession` still describes the stay that has ended.
  virtual void onSlotLeft(int slotId) = 0;
};
