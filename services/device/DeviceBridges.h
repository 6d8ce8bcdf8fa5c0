/*
 * Wraps the static methods of several Java helper classes, for the rating prompt, local
 * notifications, Tapjoy, UMeng sharing and photos, as plain C++ functions. Apart from scheduling a
 * notification, each function makes a single JNI call and keeps nothing. Scheduling also looks up
 * the app's icon and remembers its id between calls.
 */
#pragma once

#include <optional>
#include <string>

#include "core/android/AndroidUtils.h"
#include "platform/jni/Collections.h"

// This and the other class paths are resolved at run time, so they have to follow any move or
// rename on the Java side.
inline constexpr char kAppRaterClass[] = "tav/apprater/AppRater";

inline void tav_android_apprater_init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt,
                                      float daysUntilRemind, bool promptAtLaunch) {
  jni::callStatic<void>(kAppRaterClass, "init", usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind,
                        promptAtLaunch);
}

inline void tav_android_apprater_enablePreviewMode() { jni::callStatic<void>(kAppRaterClass, "enablePreviewMode"); }

inline void tav_android_apprater_setRateTitle(const std::string& title) {
  jni::callStatic<void>(kAppRaterClass, "setRateTitle", title);
}

inline void tav_android_apprater_setRateMsg(const std::string& message) {
  jni::callStatic<void>(kAppRaterClass, "setRateMsg", message);
}

// All three labels are strings, so only their order tells them apart: agree, remind, refuse.
inline void tav_android_apprater_setButtonLabel(const std::string& agree, const std::string& remind,
                                                const std::string& refuse) {
  jni::callStatic<void>(kAppRaterClass, "setButtonLabel", agree, remind, refuse);
}

inline void tav_android_apprater_setRateUrl(const std::string& url) {
  jni::callStatic<void>(kAppRaterClass, "setRateUrl", url);
}

inline void tav_android_apprater_setTestNetworkUrl(const std::string& url) {
  jni::callStatic<void>(kAppRaterClass, "setTestNetworkUrl", url);
}

inline void tav_android_apprater_logEvent(bool deferPrompt) {
  jni::callStatic<void>(kAppRaterClass, "logEvent", deferPrompt);
}

inline void tav_android_apprater_checkPrompt() { jni::callStatic<void>(kAppRaterClass, "checkPrompt"); }

inline constexpr char kLocalNotificationClass[] = "tav/localnotif/LocalNotification";

inline void tav_android_localnotif_scheduleNotification(int64_t seconds, const std::string& title,
                                                        const std::string& ticker, const std::string& message, int id) {
  // Asked for at the first call that reaches Java, and kept from then on.
  static std::optional<int> iconId;
  // Once the icon id is known, the method check is skipped too, as the method was found before the
  // id was stored.
  if (!iconId) {
    // The types listed here have to match the arguments of the call below, one by one. If only one
    // of the two were changed, the check would look for a different method from the one being
    // called.
    if (!jni::hasStaticMethod<void, int, int, std::string, std::string, std::string, int64_t>(kLocalNotificationClass,
                                                                                              "scheduleNotification")) {
      // The notification is dropped without a word. As iconId stays empty, the next call checks
      // again.
      return;
    }
    iconId = tav::AndroidUtils::getIconId();
  }
  // Java takes the arguments in another order than this function: the id and icon come first and
  // the seconds last.
  jni::callStatic<void>(kLocalNotificationClass, "scheduleNotification", id, *iconId, title, ticker, message, seconds);
}

inline void tav_android_localnotif_cancelAllNotifications() {
  jni::callStatic<void>(kLocalNotificationClass, "cancelAllNotifications");
}

inline constexpr char kTapjoyClass[] = "tav/tapjoy/TapjoyHelper";

inline void tav_android_tapjoy_connect(const std::string& sdkKey) {
  jni::callStatic<void>(kTapjoyClass, "connect", sdkKey);
}

inline constexpr char kUMengShareClass[] = "tav/umengshare/UMengShare";

// Passes on the result that Java returns, so the caller can tell whether the setup worked.
inline bool tav_android_umeng_init(const std::string& appKey, const std::vector<int>& platforms,
                                   const std::map<int, std::string>& platformKeys) {
  return jni::callStatic<bool>(kUMengShareClass, "init", appKey, platforms, platformKeys);
}

inline void tav_android_umeng_share(const std::string& title, const std::string& text, const std::string& url,
                                    const std::string& imagePath) {
  jni::callStatic<void>(kUMengShareClass, "share", title, text, url, imagePath);
}

inline constexpr char kPhotoClass[] = "tav/utils/Photo";

inline void tav_android_photo_init() { jni::callStatic<void>(kPhotoClass, "init"); }

inline bool tav_android_photo_isCameraAvailable() { return jni::callStatic<bool>(kPhotoClass, "isCameraAvailable"); }

// Returns nothing, so the picture can't be had from this call; the same goes for takeFromLibrary.
inline void tav_android_photo_takePhoto(float width, float height) {
  jni::callStatic<void>(kPhotoClass, "takePhoto", width, height);
}

inline void tav_android_photo_takeFromLibrary(float width, float height) {
  jni::callStatic<void>(kPhotoClass, "takeFromLibrary", width, height);
}
