/*
 * Answers questions about the device, mostly by handing them to the Java bridges. What is added
 * here is small: directory paths are kept after the first call, some paths are composed, and a few
 * answers are settled without asking Java. The up time can come from a manual clock instead of the
 * device.
 */
#include "core/android/AndroidUtils.h"

#include "core/android/UtilsBridges.h"
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "core/util/ClientUtils.h"
#include "core/util/ManualClock.h"
#include "core/util/Once.h"
#include "platform/ndk/AppContext.h"

namespace tav {
namespace {

// Begins with a slash because it is appended directly to a cache directory.
constexpr char kTempFolder[] = "/.tmp";
constexpr int64_t kMillisPerSecond = 1000;

}  // namespace

const std::string& AndroidUtils::getInternalCacheDirectory() {
  return once([] { return tav_android_getInternalCacheDir(); });
}

const std::string& AndroidUtils::getInternalDocumentDirectory() {
  return once([] { return tav_android_getInternalFilesDir(); });
}

// Only the path is composed here; the folder is not created. A cache directory of /a/cache gives
// /a/cache/.tmp, with no slash at the end.
const std::string& AndroidUtils::getInternalTempDirectory() {
  return once([] { return getInternalCacheDirectory() + kTempFolder; });
}

const std::string& AndroidUtils::getExternalCacheDirectory() {
  return once([] { return tav_android_getExternalCacheDir(); });
}

const std::string& AndroidUtils::getExternalDocumentDirectory() {
  return once([] { return tav_android_getExternalFilesDir(); });
}

const std::string& AndroidUtils::getExternalTempDirectory() {
  return once([] { return getExternalCacheDirectory() + kTempFolder; });
}

// Composed anew on each call, unlike the directories above. A storage root of /sdcard and a
// package a.b give /sdcard/.a.b/.
std::string AndroidUtils::getExternalPublicDirectory() {
  return tav_android_getExternalStorageDir() + "/." + getPackageName() + "/";
}

int64_t AndroidUtils::getInternalAvailSize() { return tav_android_getInternalFreeSpace(); }
// Storage that cannot be written counts as having no room, and Java is then not asked for the free
// space.
int64_t AndroidUtils::getExternalAvailSize() { return isExternalWritable() ? tav_android_getExternalFreeSpace() : 0; }
bool AndroidUtils::isExternalReadable() { return tav_android_isExternalReadable(); }
bool AndroidUtils::isExternalWritable() { return tav_android_isExternalWritable(); }
bool AndroidUtils::rmdir(const std::string& path) { return tav_android_rmdir(path); }

std::string AndroidUtils::getPackageName() { return ndk::appContext().packageName; }
std::string AndroidUtils::getLocalizedAppName() { return tav_android_utils_getLocalizedAppName(); }
int AndroidUtils::getIconId() { return tav_android_utils_getIconId(); }
std::string AndroidUtils::createUUID() { return tav_android_utils_createUUID(); }
std::string AndroidUtils::getSimCardISOCountryCode() { return tav_android_utils_getSimCardISOCountryCode(); }
std::string AndroidUtils::getMobileISOCountryCode() { return tav_android_utils_getMobileISOCountryCode(); }
std::string AndroidUtils::getLocaleISOCountryCode() { return tav_android_utils_getLocaleISOCountryCode(); }
Language AndroidUtils::getLanguage() { return languageOfLocale(tav_android_utils_getCurrentLanguage()); }

// Whole seconds, the rest cut off: 1999 milliseconds give 1.
int64_t AndroidUtils::sysUpTime() { return sysUpTimeInMillis() / kMillisPerSecond; }

// A manual clock that holds a time takes precedence, rounded down to milliseconds. Since sysUpTime
// is derived from this method, both follow the same clock.
int64_t AndroidUtils::sysUpTimeInMillis() {
  const auto manual = ManualClock::upTime();
  return manual ? std::chrono::floor<std::chrono::milliseconds>(*manual).count() : tav_android_utils_sysUpTimeMillis();
}

bool AndroidUtils::openURL(const std::string& url) { return tav_android_utils_openURL(url); }

// False also while no configuration is set yet, so an early call opens nothing.
bool AndroidUtils::openAppLink(const std::string& appId) {
  const TAVConfig* config = TAVConfigMan::_tavConfig;
  if (!config || config->releasePlatform != ReleasePlatform::kGooglePlay) return false;
  return openURL(ClientUtils::getMarketAppUrlOnMobile(ReleasePlatform::kGooglePlay, appId));
}

// showQuitDialog passes no texts of its own, so the ones to be shown have to be handed over here
// first.
void AndroidUtils::initQuitDialogText(const std::string& title, const std::string& content, const std::string& confirm,
                                      const std::string& cancel, bool enabled) {
  tav_android_quitdialog_init(title, content, confirm, cancel, enabled);
}

void AndroidUtils::showQuitDialog() { tav_android_quitdialog_show(); }

}  // namespace tav
