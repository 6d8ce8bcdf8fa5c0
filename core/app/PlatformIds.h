#pragma once

#include <string>

namespace tav {

// The ids travel as plain integers in records and messages. An id outside its table has an empty name.

/// The operating system that a build is made for.
struct TargetPlatform {
  enum : int { kNone, kIOS, kAndroid };

  static const std::string& getTargetPlatformName(int id);
};

/// The kind of account that a player is known by.
struct AccountType {
  enum : int { kNone, kIOS, kAndroid, kFacebook, kQQ, kWeiXin, kSinaWeiBo };

  static const std::string& getAccountTypeName(int id);
};

/// The service that takes a payment.
struct PurchasePlatform {
  enum : int { kNone, kAppStore, kGooglePlay, kMOLPointsWallet, kMOLPointsCard, kMyCard, kFortumo, kBShark, kCMGC };

  static const std::string& getPurchasePlatformName(int id);
};

/// The store that a build is released through: iOS stores count from kAppStore, Android stores from kGooglePlay.
struct ReleasePlatform {
  enum : int { kAppStore = 1, kGooglePlay = 1000 };

  static const std::string& getReleasePlatformName(int id);
  /// Whether the store serves that operating system.
  static bool isValidReleasePlatform(int targetPlatform, int releasePlatform);
};

}  // namespace tav
