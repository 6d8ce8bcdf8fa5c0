/*
 * Starts the services from one TAVConfig record against the Java part and checks which Java calls
 * come out, in which order, and what the ad and shop registries hold afterwards. The fixture sets
 * a store and the texts, and a test adds keys and platform lists before it calls initTAVConfig().
 * The cases are a refused record, a bare one and a full one. The results are static members such
 * as AdMan::_supportedAdMans, so the tests read them straight from the classes.
 */
#include <gmock/gmock.h>

#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdMan.h"
#include "services/device/LeaderboardHelper.h"
#include "services/shop/ShopMan.h"
#include "tests/support/JavaPart.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Package.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class TAVConfigManTest : public testing::Test {
 protected:
  TAVConfigManTest() {
    config.releasePlatform = ReleasePlatform::kGooglePlay;
    config.localizationConfig.defaultLanguage = "en";
    config.localizationConfig.localizedStringFile = "Texts.strings";
  }

  /// The calls into Java, without the questions about the device.
  std::vector<std::string> serviceCalls() const {
    std::vector<std::string> calls = java.calls();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("Utils.") || call.starts_with("IO."); });
    return calls;
  }

  test::JavaPart java{
      {.package = test::writePackage({{"assets/Texts-en.strings", R"("quitdialog.title" = "Leave?";)"}}),
       .gateAddress = {}}};
  // initTAVConfig() stores the address of this record, not a copy, so the record has to outlive
  // its use by the services; as a member it lasts for the whole test body.
  TAVConfig config;
};

// The package translates only quitdialog.title, hence Leave? here; the other three texts have no
// entry and show up as their own keys.
const std::string kQuitDialog =
    "QuitDialog.init(Leave?, quitdialog.content, quitdialog.confirm, quitdialog.cancel, true)";

TEST_F(TAVConfigManTest, RefusesAStoreOfAnotherSystem) {
  config.releasePlatform = 7;
  config.supportPurchasePlatforms = {PurchasePlatform::kGooglePlay};
  EXPECT_FALSE(TAVConfigMan::initTAVConfig(&config));
  EXPECT_EQ(TAVConfigMan::_tavConfig, nullptr);
  // Reads the unfiltered calls: a refused record must not even lead to a question about the
  // device.
  EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(TAVConfigManTest, BareRecordStartsOnlyTextsAndTheBackKey) {
  // An appId without its signature must not start Chartboost, and platform numbers that find no
  // service here are passed over without failing the start.
  config.chartboostConfig.appId = "without a signature";
  config.supportAdPlatforms = {9};
  config.supportAdLocations = {1, 2};
  config.supportPurchasePlatforms = {PurchasePlatform::kAppStore, 9};
  ASSERT_TRUE(TAVConfigMan::initTAVConfig(&config));

  EXPECT_EQ(TAVConfigMan::_tavConfig, &config);
  EXPECT_THAT(serviceCalls(), ElementsAre(kQuitDialog));
  // Locations 1 and 2 were asked for, but with no ad platform accepted the list stays empty.
  EXPECT_THAT(AdMan::_supportedAdLocations, IsEmpty());
  EXPECT_THAT(ShopMan::_supportedShopMans, IsEmpty());

  java.setReply("Dialog.button", "0");
  engine::Director::getInstance()->input().keyReleased(engine::KeyCode::kBack);
  java.settle();
  EXPECT_THAT(java.calls("QuitDialog.show"), testing::SizeIs(1));
}

TEST_F(TAVConfigManTest, FullRecordStartsEveryServiceInOrderAndLogsNoKey) {
  // Must exist before the start, or the check for secret would miss lines logged during
  // initTAVConfig().
  const test::LogCapture log;
  config.facebookConfig.facebookAppId = "facebook";
  config.facebookConfig.enableAnalytics = true;
  config.rateConfig.enableRate = true;
  config.enableLeaderboard = true;
  config.flurryAppKey = "secret1";
  config.talkingGameAppId = "secret2";
  config.appsFlyerConfig.devKey = "secret3";
  config.appsFlyerConfig.marketAppId = "market";
  config.appsFlyerConfig.defaultCurrencyCode = "USD";
  config.tapjoySdkKey = "secret4";
  config.chartboostConfig.appId = "chartboost";
  config.chartboostConfig.appSignature = "secret5";
  config.adwordsConfig.conversionId = "conversion";
  config.adwordsConfig.label = "label";
  config.adwordsConfig.value = "1.00";
  config.appLovinSdkKey = "secret6";
  config.supportAdPlatforms = {1, 2, 3, 4, 5, 6, 7};
  config.supportAdLocations = {1, 2};
  config.supportPurchasePlatforms = {PurchasePlatform::kGooglePlay, PurchasePlatform::kCMGC};
  ASSERT_TRUE(TAVConfigMan::initTAVConfig(&config));
  java.settle();

  const std::vector<std::string> steps = {
      "FacebookSDK.init(facebook)",
      "AppRater.init(3, 5, 0.5, 0.5, false)",
      "Flurry.startSession(secret1)",
      "FacebookAnalytics.init()",
      "TalkingData.startSession(secret2, GooglePlay)",
      "AppsFlyer.init(secret3, USD)",
      "Tapjoy.connect(secret4)",
      "Chartboost.init(chartboost, secret5)",
      "AdWords.reportConversion(conversion, label, 1.00, false)",
      "AppLovin.init()",
      "AmazonAds.enableGeoLocation(true)",
      "AdMob.init()",
      "MoPub.init()",
      "GoogleIAB.init(false)",
      "CMGCBilling.init()",
      kQuitDialog,
  };
  std::vector<std::string> calls = java.calls();
  // Keeps just the calls that equal a step in full, so others may come in between; a missing,
  // repeated or misplaced step still breaks the equality. MoPub.init() for instance must come
  // once, although ad platforms 6 and 7 both belong to MoPub.
  std::erase_if(calls, [&](const std::string& call) { return std::ranges::count(steps, call) == 0; });
  EXPECT_EQ(calls, steps);
  EXPECT_FALSE(log.contains("secret"));
  EXPECT_TRUE(LeaderboardHelper::getInstance()->isEnabled());
  EXPECT_EQ(AdMan::_supportedAdMans.size(), 7U);
  EXPECT_THAT(AdMan::_supportedAdLocations, ElementsAre(1, 2));
  EXPECT_THAT(ShopMan::_supportedShopMans,
              ElementsAre(Key(PurchasePlatform::kGooglePlay), Key(PurchasePlatform::kCMGC)));
  // Both shops are registered, but only Google Play's is active with this record.
  EXPECT_THAT(ShopMan::activeShopMans(), ElementsAre(Key(PurchasePlatform::kGooglePlay)));
}

}  // namespace
}  // namespace tav
