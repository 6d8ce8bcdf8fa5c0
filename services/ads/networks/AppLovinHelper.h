#pragma once

namespace tav {

/// Starts the AppLovin network, which serves no ad location of its own.
class AppLovinHelper {
 public:
  static void init();
};

}  // namespace tav
