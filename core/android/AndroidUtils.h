#pragma once

#include <cstdint>
#include <string>

#include "core/android/ResourceReads.h"
#include "core/util/Language.h"

namespace tav {

/// The device as the Java part sees it. What is returned by reference is asked once and kept for the process.
class AndroidUtils : public ResourceReads {
 public:
  AndroidUtils() = delete;

  static const std::string& getInternalCacheDirectory();
  static const std::string& getInternalDocumentDirectory();
  static const std::string& getInternalTempDirectory();
  static const std::string& getExternalCacheDirectory();
  static const std::string& getExternalDocumentDirectory();
  static const std::string& getExternalTempDirectory();
  /// A hidden folder that outlives the app's private data. Ends with "/".
  static std::string getExternalPublicDirectory();
  static int64_t getInternalAvailSize();
  static int64_t getExternalAvailSize();
  static bool isExternalReadable();
  static bool isExternalWritable();
  static bool rmdir(const std::string& path);

  static std::string getPackageName();
  static std::string getLocalizedAppName();
  static int getIconId();
  static std::string createUUID();
  static std::string getSimCardISOCountryCode();
  static std::string getMobileISOCountryCode();
  static std::string getLocaleISOCountryCode();
  static Language getLanguage();

  /// Time since the device booted.
  static int64_t sysUpTime();
  static int64_t sysUpTimeInMillis();

  static bool openURL(const std::string& url);
  /// Opens the app's store page; only a Google Play release has one.
  static bool openAppLink(const std::string& appId);

  static void initQuitDialogText(const std::string& title, const std::string& content, const std::string& confirm,
                                 const std::string& cancel, bool enabled);
  static void showQuitDialog();
};

}  // namespace tav
