/*
 * Wraps static Java methods of the ad and conversion-tracking helper classes as plain C++
 * functions, so that callers need not deal with class or method names. Each wrapper passes its
 * arguments on unchanged through `jni::callStatic` and keeps no state. Class and method names are
 * strings, so the C++ compiler does not notice when the Java side is renamed; both sides must
 * change together.
 */
#pragma once

#include <string>

#include "platform/jni/Call.h"

/* JNI class names separate packages with slashes, not dots. */
inline constexpr char kAdMobInterstitialClass[] = "tav/admob/AdMobInterstitial";

inline void tav_android_admob_interstitial_init() { jni::callStatic<void>(kAdMobInterstitialClass, "init"); }

inline void tav_android_admob_interstitial_addTestDeviceId(const std::string& deviceId) {
  jni::callStatic<void>(kAdMobInterstitialClass, "addTestDeviceId", deviceId);
}

/* Returns nothing about the outcome; by the contract of `AdMan::loadAd`, a result is reported
   later through `onFinishLoadAd`. */
inline void tav_android_admob_interstitial_loadAd(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kAdMobInterstitialClass, "loadAd", location, adUnitId);
}

/* Takes the same location and ad unit as the load, so a caller should pass the pair it loaded
   with. */
inline void tav_android_admob_interstitial_showAd(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kAdMobInterstitialClass, "showAd", location, adUnitId);
}

inline constexpr char kAmazonAdsInterstitialClass[] = "tav/amazonads/AmazonAdsInterstitial";

inline void tav_android_amazon_ads_interstitial_init(const std::string& appKey) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "init", appKey);
}

inline void tav_android_amazon_ads_interstitial_enableDebug(bool enable) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "enableDebug", enable);
}

/* The location is the only argument, in keeping with `AmazonAdsInterstitialParam`, which has no
   fields. */
inline void tav_android_amazon_ads_interstitial_loadAd(int location) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "loadAd", location);
}

inline void tav_android_amazon_ads_interstitial_showAd(int location) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "showAd", location);
}

inline void tav_android_amazon_ads_interstitial_enableGeoLocation(bool enable) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "enableGeoLocation", enable);
}

/* The price crosses as a Java `float`, so the Java method must not declare a `double`. */
inline void tav_android_amazon_ads_interstitial_setFloorPrice(float price) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "setFloorPrice", price);
}

/* Both arguments are strings, so swapping key and value would compile without a complaint. */
inline void tav_android_amazon_ads_interstitial_setAdvancedOption(const std::string& key, const std::string& value) {
  jni::callStatic<void>(kAmazonAdsInterstitialClass, "setAdvancedOption", key, value);
}

inline constexpr char kChartboostClass[] = "tav/chartboost/ChartboostAd";

/* The id comes before the signature; both are strings, so only the order tells them apart. */
inline void tav_android_chartboost_init(const std::string& appId, const std::string& appSignature) {
  jni::callStatic<void>(kChartboostClass, "init", appId, appSignature);
}

/* One Java class serves all three Chartboost formats, and the format lies only in the method name.
   What is cached with one of these functions has to be shown with the `show` function of the same
   format. */
inline void tav_android_chartboost_cacheInterstitial(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "cacheInterstitial", location, cbLocation);
}

inline void tav_android_chartboost_cacheRewardedVideo(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "cacheRewardedVideo", location, cbLocation);
}

inline void tav_android_chartboost_cacheMoreApps(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "cacheMoreApps", location, cbLocation);
}

inline void tav_android_chartboost_showInterstitial(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "showInterstitial", location, cbLocation);
}

inline void tav_android_chartboost_showRewardedVideo(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "showRewardedVideo", location, cbLocation);
}

inline void tav_android_chartboost_showMoreApps(int location, const std::string& cbLocation) {
  jni::callStatic<void>(kChartboostClass, "showMoreApps", location, cbLocation);
}

/* Unlike the load and show calls, this one answers at once, which the synchronous
   `RewardedVideoMan::hasRewardedVideo` needs. */
inline bool tav_android_chartboost_hasRewardedVideo(int location, const std::string& cbLocation) {
  return jni::callStatic<bool>(kChartboostClass, "hasRewardedVideo", location, cbLocation);
}

inline constexpr char kMoPubClass[] = "tav/mopub/MoPubHelper";

inline void tav_android_mopub_init() { jni::callStatic<void>(kMoPubClass, "init"); }

/* Takes a single ad unit, so the choice between the phone and tablet ids of `MoPubParam` has to be
   made before this call. */
inline void tav_android_mopub_loadInterstitial(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kMoPubClass, "loadInterstitial", location, adUnitId);
}

inline void tav_android_mopub_showInterstitial(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kMoPubClass, "showInterstitial", location, adUnitId);
}

inline void tav_android_mopub_loadRewardedVideo(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kMoPubClass, "loadRewardedVideo", location, adUnitId);
}

inline void tav_android_mopub_showRewardedVideo(int location, const std::string& adUnitId) {
  jni::callStatic<void>(kMoPubClass, "showRewardedVideo", location, adUnitId);
}

/* Asks about one ad unit, so it should be given the same id that was used to load the video. */
inline bool tav_android_mopub_hasRewardedVideo(int location, const std::string& adUnitId) {
  return jni::callStatic<bool>(kMoPubClass, "hasRewardedVideo", location, adUnitId);
}

inline constexpr char kAppLovinClass[] = "tav/applovin/AppLovin";

/* AppLovin has no id in `AdPlatform`, and this start call is its whole bridge: no location can
   choose it as a network. */
inline void tav_android_applovin_init() { jni::callStatic<void>(kAppLovinClass, "init"); }

inline constexpr char kAdWordsClass[] = "tav/adwords/AdWordsHelper";

/* Reports a conversion rather than serving an ad, so it takes no location. The first three
   arguments are all strings, the value included, and their order must match the Java method. */
inline void tav_android_adwords_reportConversion(const std::string& conversionId, const std::string& label,
                                                 const std::string& value, bool repeatable) {
  jni::callStatic<void>(kAdWordsClass, "reportConversion", conversionId, label, value, repeatable);
}
