/*
 * Brings up the game's outside services from one TAVConfig: initTAVConfig checks the release
 * platform, keeps the config and then starts localization, social services, analytics, ads, the
 * shop and the quit dialog in turn. An empty key or a switch that is off leaves the service it
 * belongs to alone. The ad managers are collected in a table that AdMan holds, and are initialised
 * from there.
 */
#include "core/app/TAVConfigMan.h"

#include "core/android/AndroidUtils.h"
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/res/Localization.h"
#include "platform/engine/app/Director.h"
#include "services/ads/networks/AdMobInterstitialMan.h"
#include "services/ads/networks/AdWordsHelper.h"
#include "services/ads/networks/AmazonAdsInterstitialMan.h"
#include "services/ads/networks/AppLovinHelper.h"
#include "services/ads/networks/ChartboostHelper.h"
#include "services/ads/networks/ChartboostMans.h"
#include "services/ads/networks/MoPubMans.h"
#include "services/analytics/TrackHelper.h"
#include "services/device/LeaderboardHelper.h"
#include "services/device/RateHelper.h"
#include "services/device/TapjoyHelper.h"
#include "services/facebook/FBConnectHelper.h"
#include "services/shop/ShopStartUp.h"

namespace tav {
namespace {

// The code below relies on Android helpers such as the quit dialog, so a build for another target
// stops here.
static_assert(TAVConfigMan::_targetPlatform == TargetPlatform::kAndroid);

constexpr int kBackKeyPriority = -999;

void startSocialServices(const TAVConfig& config) {
  if (!config.facebookConfig.facebookAppId.empty()) FBConnectHelper::initFBSDK(config.facebookConfig.facebookAppId);
  if (const RateConfig& rate = config.rateConfig; rate.enableRate) {
    RateHelper::getInstance()->init(rate.usesUntilPrompt, rate.eventsUntilPrompt, rate.daysUntilPrompt,
                                    rate.daysUntilRemind, rate.promptAtLaunch);
  }
  if (config.enableLeaderboard) LeaderboardHelper::getInstance()->enable(true);
}

void startAnalytics(const TAVConfig& config) {
  if (!config.flurryAppKey.empty()) TrackHelper::startFlurrySession(config.flurryAppKey);
  if (config.facebookConfig.enableAnalytics) TrackHelper::facebookAnalyticsInit();
  if (!config.talkingGameAppId.empty()) {
    const std::string& channel = ReleasePlatform::getReleasePlatformName(config.releasePlatform);
    TrackHelper::startTalkingDataSession(config.talkingGameAppId, channel);
  }
  if (const AppsFlyerConfig& appsFlyer = config.appsFlyerConfig; !appsFlyer.devKey.empty()) {
    TrackHelper::initAppsFlyer(appsFlyer.devKey, appsFlyer.marketAppId, appsFlyer.defaultCurrencyCode);
  }
}

void startAdServices(const TAVConfig& config) {
  if (!config.tapjoySdkKey.empty()) TapjoyHelper::getInstance()->connect(config.tapjoySdkKey);
  // Chartboost needs both values; with either one empty it is not started.
  if (const auto& chartboost = config.chartboostConfig; !chartboost.appId.empty() && !chartboost.appSignature.empty()) {
    ChartboostHelper::getInstance()->init(chartboost.appId, chartboost.appSignature);
  }
  if (const AdWordsConfig& adWords = config.adwordsConfig; !adWords.conversionId.empty()) {
    AdWordsHelper::reportConversion(adWords.conversionId, adWords.label, adWords.value, adWords.repeatable);
  }
  // The key only decides whether to start; init() is not given it.
  if (!config.appLovinSdkKey.empty()) AppLovinHelper::init();
}

// Maps an id from the config to its manager, or to null for an id that has none here. The manager
// is not started yet: startAdMans calls init() later, when the Amazon manager's geolocation is
// already switched on.
AdMan* prepareAdMan(int adPlatform) {
  switch (adPlatform) {
    case AdPlatform::kAdMobInterstitial: return AdMobInterstitialMan::getInstance();
    case AdPlatform::kAmazonAdsInterstitial:
      AmazonAdsInterstitialMan::getInstance()->enableGeoLocation(true);
      return AmazonAdsInterstitialMan::getInstance();
    case AdPlatform::kChartboostInterstitial: return ChartboostInterstitialMan::getInstance();
    case AdPlatform::kChartboostRewardedVideo: return ChartboostRewardedVideoMan::getInstance();
    case AdPlatform::kChartboostMoreApps: return ChartboostMoreAppsMan::getInstance();
    case AdPlatform::kMoPubInterstitial: return MoPubInterstitialMan::getInstance();
    case AdPlatform::kMoPubRewardedVideo: return MoPubRewardedVideoMan::getInstance();
    default: return nullptr;
  }
}

void startAdMans(const TAVConfig& config) {
  for (const int platform : config.supportAdPlatforms) {
    // Filed under the manager's own id, so a platform listed twice has one entry and one init();
    // an unknown id is passed over.
    if (AdMan* network = prepareAdMan(platform)) AdMan::_supportedAdMans[network->getAdPlatform()] = network;
  }
  // A second loop, so that the table is complete before the first init() runs.
  for (const auto& [platform, network] : AdMan::_supportedAdMans) network->init();
  if (!AdMan::_supportedAdMans.empty()) {
    // Locations are added only when there is a manager to serve them, and join those already
    // there.
    AdMan::_supportedAdLocations.insert(config.supportAdLocations.begin(), config.supportAdLocations.end());
  }
}

void onBackKey(engine::KeyCode key) {
  if (key == engine::KeyCode::kBack) AndroidUtils::showQuitDialog();
}

void installQuitDialog() {
  // The texts are looked up once, here, so localization must already be set up.
  AndroidUtils::initQuitDialogText(localized("quitdialog.title"), localized("quitdialog.content"),
                                   localized("quitdialog.confirm"), localized("quitdialog.cancel"), true);
  engine::Director::getInstance()->input().addKeyListener(kBackKeyPriority, onBackKey);
}

}  // namespace

bool TAVConfigMan::initTAVConfig(const TAVConfig* config) {
  // Tested before anything is stored or started, so false leaves everything as it was. config must
  // not be null.
  if (!ReleasePlatform::isValidReleasePlatform(_targetPlatform, config->releasePlatform)) return false;
  // Only the pointer is kept, so the config must stay alive after this call. It is set first
  // because initLocalization reads the config through this member.
  _tavConfig = config;

  initLocalization();
  startSocialServices(*config);
  startAnalytics(*config);
  startAdServices(*config);
  startAdMans(*config);
  startShopMans(config->supportPurchasePlatforms);
  installQuitDialog();
  // True means that the platform was accepted; the steps above report no failure of their own.
  return true;
}

void TAVConfigMan::initLocalization() {
  const LocalizationConfig& languages = _tavConfig->localizationConfig;
  Localization::getInstance()->init(languages.supportedLangs, languages.defaultLanguage);
  Localization::getInstance()->addLocalizedStringFile(languages.localizedStringFile);
}

}  // namespace tav
