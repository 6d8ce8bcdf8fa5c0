#pragma once

#include <cstdint>

#include "services/analytics/TrackHelper.h"

/// The game's analytics events. Each reads what it says of the player at the moment it is called.
class Track : private tav::TrackHelper {
 public:
  enum GameCenterResult { kGameCenterUnavailable, kGameCenterFailed, kGameCenterConnected };

  Track() = delete;

  using TrackHelper::achievedLevel;
  using TrackHelper::applicationDidBecomeActive;
  using TrackHelper::purchaseCompleted;
  using TrackHelper::purchaseStart;
  using TrackHelper::rate;
  using TrackHelper::signIn;
  using TrackHelper::signUp;

  /// The stay at a machine that has just ended.
  static void playSlot(int slotId);
  static void openShop(bool result);
  static void collectBonus(int64_t amount, int64_t lastCollectTime);
  static void nocoin();
  static void doubleWin(int times, int64_t initCoins, int64_t winCoins);
  static void bigWin();
  static void bonusGame(int64_t winCoin);
  static void freeSpin(int count, int64_t totalWin);
  static void collectFishCoin(int fishId, int64_t coins);
  static void connectGameCenter(int result);
  static void openGameCenter();
  static void openRewardedVideo(bool watch);

  /// No back-end is told of single changes to the balance.
  static void outputCoins(uint32_t /*amount*/) {}
  static void consumeCoins(uint32_t /*amount*/) {}
};
