#pragma once

/// The steps that come before the game itself: core library, resolution, channel configuration and services.
class InitMan {
 public:
  static InitMan* getInstance();

  /// False when the channel configuration is missing, damaged or refused.
  bool initGame();

  void initResolution();
  bool initChannel();
  void initShopManCallbacks();
  void initLeaderboard();
  void initRate();
  /// Sharing needs no set-up on this platform.
  void initShare() {}
};
