#pragma once

#include <string>

namespace tav {

/// The Android half of RateHelper.
class AndroidRateHelper {
 public:
  /// Also hands over the localized texts and, for a Google Play release, the store link.
  static void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                   bool promptAtLaunch);
  static void enablePreviewMode();
  static void setMessage(const std::string& text);
  static void setRateUrl(const std::string& url);
  static void setTestNetworkUrl(const std::string& url);
  static void logEvent(bool deferPrompt);
  static void checkPrompt();
};

}  // namespace tav
