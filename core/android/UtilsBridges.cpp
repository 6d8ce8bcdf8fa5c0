/*
 * Gathers the calls from C++ into four static Java classes behind plain functions, so that callers
 * need no JNI types. Each function names its class, method and result type and passes its
 * arguments on unchanged. Nothing is kept between calls; AndroidUtils does the caching where it is
 * wanted.
 */
#include "core/android/UtilsBridges.h"

#include "platform/jni/Call.h"

namespace {

// Class names are written with slashes, the form in which JNI looks classes up.
constexpr char kIO[] = "tav/utils/IO";
constexpr char kUtils[] = "tav/utils/Utils";
constexpr char kQuitDialog[] = "tav/utils/QuitDialog";
constexpr char kMail[] = "tav/utils/Mail";

}  // namespace

// The type in angle brackets must agree with what the Java method returns, as JNI finds methods by
// name and signature.
std::string tav_android_getInternalFilesDir() { return jni::callStatic<std::string>(kIO, "getInternalFilesDir"); }
std::string tav_android_getInternalCacheDir() { return jni::callStatic<std::string>(kIO, "getInternalCacheDir"); }
std::string tav_android_getExternalFilesDir() { return jni::callStatic<std::string>(kIO, "getExternalFilesDir"); }
std::string tav_android_getExternalCacheDir() { return jni::callStatic<std::string>(kIO, "getExternalCacheDir"); }
std::string tav_android_getExternalStorageDir() { return jni::callStatic<std::string>(kIO, "getExternalStorageDir"); }
bool tav_android_isExternalReadable() { return jni::callStatic<bool>(kIO, "isExternalReadable"); }
// AndroidUtils::getExternalAvailSize asks this before it asks for the free space.
bool tav_android_isExternalWritable() { return jni::callStatic<bool>(kIO, "isExternalWritable"); }
int64_t tav_android_getInternalTotalSpace() { return jni::callStatic<int64_t>(kIO, "getInternalTotalSpace"); }
int64_t tav_android_getInternalFreeSpace() { return jni::callStatic<int64_t>(kIO, "getInternalFreeSpace"); }
int64_t tav_android_getExternalTotalSpace() { return jni::callStatic<int64_t>(kIO, "getExternalTotalSpace"); }
int64_t tav_android_getExternalFreeSpace() { return jni::callStatic<int64_t>(kIO, "getExternalFreeSpace"); }
bool tav_android_rmdir(const std::string& path) { return jni::callStatic<bool>(kIO, "rmdir", path); }
// A usable answer has exactly two numbers, the start and then the size; ResourceReads takes any
// other count as a failure.
std::vector<int64_t> tav_android_getAssetStartOffsetSize(const std::string& path) {
  return jni::callStatic<std::vector<int64_t>>(kIO, "getAssetStartOffsetSize", path);
}

std::string tav_android_utils_getUDID() { return jni::callStatic<std::string>(kUtils, "getUDID"); }
std::string tav_android_utils_createUUID() { return jni::callStatic<std::string>(kUtils, "createUUID"); }
// Returns the locale as text, which AndroidUtils::getLanguage turns into a Language.
std::string tav_android_utils_getCurrentLanguage() {
  return jni::callStatic<std::string>(kUtils, "getCurrentLanguage");
}
std::string tav_android_utils_getMobileISOCountryCode() {
  return jni::callStatic<std::string>(kUtils, "getMobileISOCountryCode");
}
std::string tav_android_utils_getSimCardISOCountryCode() {
  return jni::callStatic<std::string>(kUtils, "getSimCardISOCountryCode");
}
std::string tav_android_utils_getLocaleISOCountryCode() {
  return jni::callStatic<std::string>(kUtils, "getLocaleISOCountryCode");
}
std::string tav_android_utils_getLocalizedAppName() {
  return jni::callStatic<std::string>(kUtils, "getLocalizedAppName");
}
int tav_android_utils_getIconId() { return jni::callStatic<int>(kUtils, "getIconId"); }
// In milliseconds; AndroidUtils divides by 1000 for seconds and skips this call while a manual
// clock is set.
int64_t tav_android_utils_sysUpTimeMillis() { return jni::callStatic<int64_t>(kUtils, "sysUpTimeMillis"); }
bool tav_android_utils_openURL(const std::string& url) { return jni::callStatic<bool>(kUtils, "openURL", url); }

// Four strings stand side by side, so two of them swapped would still compile and match the Java
// signature. Their order has to be kept in step with the Java method.
void tav_android_quitdialog_init(const std::string& title, const std::string& content, const std::string& confirm,
                                 const std::string& cancel, bool enabled) {
  jni::callStatic<void>(kQuitDialog, "init", title, content, confirm, cancel, enabled);
}
void tav_android_quitdialog_show() { jni::callStatic<void>(kQuitDialog, "show"); }

// Returns nothing, so a caller cannot learn here whether a mail was sent.
void tav_android_mail_send(const std::string& address, const std::string& subject, const std::string& body) {
  jni::callStatic<void>(kMail, "send", address, subject, body);
}
