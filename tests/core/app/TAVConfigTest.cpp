/*
 * Checks how the configuration record is read from and written to JSON, and how platform ids map
 * to stores and names. The record tests decode text through the JSON stream coder and look at the
 * members, or encode the record again and compare the text. The id tests call static lookups,
 * which need no setup.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/stream/JsonText.h"
#include "core/stream/StreamCoder.h"

namespace tav {
namespace {

TEST(TAVConfigTest, EveryMemberOfAChannelFileSurvivesTheRecord) {
  Json::Value channel;
  ASSERT_TRUE(parseJson(R"({
    "appId": 3, "releasePlatform": 1000, "marketAppId": "m",
    "localizationConfig": {"supportedLangs": ["en", "fr"], "defaultLanguage": "en", "localizedStringFile": "L"},
    "supportPurchasePlatforms": [2], "supportAdPlatforms": [1, 3], "supportAdLocations": [4],
    "supportSocialConnectPlatforms": [5], "flurryAppKey": "f",
    "facebookConfig": {"facebookAppId": "fb", "enableAnalytics": true}, "talkingGameAppId": "t",
    "appsFlyerConfig": {"devKey": "d", "marketAppId": "am", "defaultCurrencyCode": "USD"},
    "rateConfig": {"enableRate": true, "usesUntilPrompt": 7, "eventsUntilPrompt": 8, "daysUntilPrompt": 1.5,
                   "daysUntilRemind": 2.5, "promptAtLaunch": true},
    "tapjoySdkKey": "tj", "chartboostConfig": {"appId": "c", "appSignature": "s"},
    "adwordsConfig": {"conversionId": "i", "label": "l", "value": "v", "repeatable": true},
    "appLovinSdkKey": "al", "enableLeaderboard": true})",
                        channel));
  TAVConfig config;
  ASSERT_TRUE(JsonStreamCoder().decode(styledJson(channel), config));
  // Both sides are printed in the same style, so a member that the record forgets, renames or
  // writes with another type shows up as a difference in the text.
  std::string written;
  JsonStreamCoder().encode(config, written);
  EXPECT_EQ(written, styledJson(channel));
}

TEST(TAVConfigTest, AMissingSubRecordReadsAsZeroesAndNotAsItsDefaults) {
  TAVConfig config;
  EXPECT_EQ(config.rateConfig.usesUntilPrompt, 3);
  // Decoding overwrites members that the text lacks, so the default of 3 becomes 0. A list comes
  // out sorted and without duplicates, and a string in place of a list gives an empty list without
  // failing the whole decode.
  ASSERT_TRUE(JsonStreamCoder().decode(R"({"supportAdPlatforms": [3, 1, 3], "supportAdLocations": "1"})", config));
  EXPECT_EQ(config.rateConfig.usesUntilPrompt, 0);
  EXPECT_THAT(config.supportAdPlatforms, testing::ElementsAre(1, 3));
  EXPECT_THAT(config.supportAdLocations, testing::IsEmpty());
}

TEST(TAVConfigTest, StoresBelongToTheirTargetPlatformAndUnknownIdsHaveNoName) {
  // These are the two ends of each target's range: 1 to 7 for target 1, and 1000 to 1030 for
  // target 2. The next loop takes the neighbours just outside, and a target that has no stores.
  for (const auto& [target, store] : {std::pair{1, 1}, {1, 7}, {2, 1000}, {2, 1030}}) {
    EXPECT_TRUE(ReleasePlatform::isValidReleasePlatform(target, store)) << store;
  }
  for (const auto& [target, store] : {std::pair{1, 0}, {1, 8}, {2, 1}, {2, 999}, {2, 1031}, {3, 1000}}) {
    EXPECT_FALSE(ReleasePlatform::isValidReleasePlatform(target, store)) << store;
  }
  // Two ids share the name "91", so a name can't be turned back into one id. Unknown ids, even the
  // smallest int, must give an empty name.
  for (const auto& [store, name] : {std::pair{2, "91"}, {1010, "91"}, {1030, "FeiLiu"}, {8, ""}, {INT_MIN, ""}}) {
    EXPECT_EQ(ReleasePlatform::getReleasePlatformName(store), name);
  }
  EXPECT_EQ(PurchasePlatform::getPurchasePlatformName(8), "CMGC");
  EXPECT_EQ(PurchasePlatform::getPurchasePlatformName(0), "");
}

}  // namespace
}  // namespace tav
