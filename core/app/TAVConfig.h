#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/stream/Record.h"

namespace tav {

/// The languages that an edition has texts for.
struct LocalizationConfig : JsonRecord<LocalizationConfig> {
  std::set<std::string> supportedLangs;
  /// For a device whose language is not supported.
  std::string defaultLanguage;
  /// The name of the strings files, without the language code.
  std::string localizedStringFile;

  static void fields(auto& self, auto&& visit) {
    visit("supportedLangs", self.supportedLangs);
    visit("defaultLanguage", self.defaultLanguage);
    visit("localizedStringFile", self.localizedStringFile);
  }
};

/// How Facebook is started; without an app id it is not.
struct FacebookConfig : JsonRecord<FacebookConfig> {
  std::string facebookAppId;
  bool enableAnalytics = false;

  static void fields(auto& self, auto&& visit) {
    visit("facebookAppId", self.facebookAppId);
    visit("enableAnalytics", self.enableAnalytics);
  }
};

/// How AppsFlyer is started; without a key it is not.
struct AppsFlyerConfig : JsonRecord<AppsFlyerConfig> {
  std::string devKey;
  std::string marketAppId;
  std::string defaultCurrencyCode;

  static void fields(auto& self, auto&& visit) {
    visit("devKey", self.devKey);
    visit("marketAppId", self.marketAppId);
    visit("defaultCurrencyCode", self.defaultCurrencyCode);
  }
};

/// When the player is asked to rate the game.
struct RateConfig : JsonRecord<RateConfig> {
  bool enableRate = false;
  int32_t usesUntilPrompt = 3;
  int32_t eventsUntilPrompt = 5;
  float daysUntilPrompt = 0.5F;
  float daysUntilRemind = 0.5F;
  bool promptAtLaunch = false;

  static void fields(auto& self, auto&& visit) {
    visit("enableRate", self.enableRate);
    visit("usesUntilPrompt", self.usesUntilPrompt);
    visit("eventsUntilPrompt", self.eventsUntilPrompt);
    visit("daysUntilPrompt", self.daysUntilPrompt);
    visit("daysUntilRemind", self.daysUntilRemind);
    visit("promptAtLaunch", self.promptAtLaunch);
  }
};

/// How Chartboost is started.
struct ChartboostInitConfig : JsonRecord<ChartboostInitConfig> {
  std::string appId;
  std::string appSignature;

  static void fields(auto& self, auto&& visit) {
    visit("appId", self.appId);
    visit("appSignature", self.appSignature);
  }
};

/// The conversion that is reported to AdWords; without an id there is none.
struct AdWordsConfig : JsonRecord<AdWordsConfig> {
  std::string conversionId;
  std::string label;
  std::string value;
  bool repeatable = false;

  static void fields(auto& self, auto&& visit) {
    visit("conversionId", self.conversionId);
    visit("label", self.label);
    visit("value", self.value);
    visit("repeatable", self.repeatable);
  }
};

/// What sets one edition and release channel apart from the others, as read from "channel.cfg".
/// A service whose key is empty is not started.
struct TAVConfig : JsonRecord<TAVConfig> {
  /// The edition.
  int32_t appId = 0;
  int32_t releasePlatform = 0;
  /// The store's name for the app.
  std::string marketAppId;
  LocalizationConfig localizationConfig;
  std::set<int32_t> supportPurchasePlatforms;
  std::set<int32_t> supportAdPlatforms;
  std::set<int32_t> supportAdLocations;
  std::set<int32_t> supportSocialConnectPlatforms;
  std::string flurryAppKey;
  FacebookConfig facebookConfig;
  std::string talkingGameAppId;
  AppsFlyerConfig appsFlyerConfig;
  RateConfig rateConfig;
  std::string tapjoySdkKey;
  ChartboostInitConfig chartboostConfig;
  AdWordsConfig adwordsConfig;
  std::string appLovinSdkKey;
  bool enableLeaderboard = false;

  static void fields(auto& self, auto&& visit) {
    visit("appId", self.appId);
    visit("releasePlatform", self.releasePlatform);
    visit("marketAppId", self.marketAppId);
    visit("localizationConfig", self.localizationConfig);
    visit("supportPurchasePlatforms", self.supportPurchasePlatforms);
    visit("supportAdPlatforms", self.supportAdPlatforms);
    visit("supportAdLocations", self.supportAdLocations);
    visit("supportSocialConnectPlatforms", self.supportSocialConnectPlatforms);
    visit("flurryAppKey", self.flurryAppKey);
    visit("facebookConfig", self.facebookConfig);
    visit("talkingGameAppId", self.talkingGameAppId);
    visit("appsFlyerConfig", self.appsFlyerConfig);
    visit("rateConfig", self.rateConfig);
    visit("tapjoySdkKey", self.tapjoySdkKey);
    visit("chartboostConfig", self.chartboostConfig);
    visit("adwordsConfig", self.adwordsConfig);
    visit("appLovinSdkKey", self.appLovinSdkKey);
    visit("enableLeaderboard", self.enableLeaderboard);
  }
};

}  // namespace tav
