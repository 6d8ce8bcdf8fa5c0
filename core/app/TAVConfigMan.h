#pragma once

namespace tav {

struct TAVConfig;

/// Keeps the app configuration for the whole run and starts everything that it switches on.
/// The start-up steps reach into the services, so they are defined there (services/TAVConfigMan.cpp).
class TAVConfigMan {
 public:
  TAVConfigMan() = delete;

  /// Applies `config`, which must live until the process ends. Refuses, and starts nothing, when its release
  /// platform does not belong to the target platform. Called once, on the main thread.
  static bool initTAVConfig(const TAVConfig* config);
  static void initLocalization();

  /// Android.
  static constexpr int _targetPlatform = 2;
  /// Null until a record has been accepted.
  static inline const TAVConfig* _tavConfig = nullptr;
};

}  // namespace tav
