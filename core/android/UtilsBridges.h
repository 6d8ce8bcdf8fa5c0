#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The static methods of the Java classes in tav.utils.

std::string tav_android_getInternalFilesDir();
std::string tav_android_getInternalCacheDir();
std::string tav_android_getExternalFilesDir();
std::string tav_android_getExternalCacheDir();
std::string tav_android_getExternalStorageDir();
bool tav_android_isExternalReadable();
bool tav_android_isExternalWritable();
int64_t tav_android_getInternalTotalSpace();
int64_t tav_android_getInternalFreeSpace();
int64_t tav_android_getExternalTotalSpace();
int64_t tav_android_getExternalFreeSpace();
bool tav_android_rmdir(const std::string& path);
std::vector<int64_t> tav_android_getAssetStartOffsetSize(const std::string& path);

std::string tav_android_utils_getUDID();
std::string tav_android_utils_createUUID();
std::string tav_android_utils_getCurrentLanguage();
std::string tav_android_utils_getMobileISOCountryCode();
std::string tav_android_utils_getSimCardISOCountryCode();
std::string tav_android_utils_getLocaleISOCountryCode();
std::string tav_android_utils_getLocalizedAppName();
int tav_android_utils_getIconId();
int64_t tav_android_utils_sysUpTimeMillis();
bool tav_android_utils_openURL(const std::string& url);

void tav_android_quitdialog_init(const std::string& title, const std::string& content, const std::string& confirm,
                                 const std::string& cancel, bool enabled);
void tav_android_quitdialog_show();

void tav_android_mail_send(const std::string& address, const std::string& subject, const std::string& body);
