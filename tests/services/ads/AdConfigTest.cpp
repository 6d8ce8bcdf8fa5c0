/*
 * Checks how the ad records are read from JSON and written back: which members survive, how gaps
 * are filled and which type errors make the coder refuse a text.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "core/stream/JsonText.h"
#include "core/stream/StreamCoder.h"
#include "services/ads/AdConfig.h"
#include "tests/support/LogCapture.h"

namespace tav {
namespace {

bool decode(const std::string& text, JsonStreamObj& record) {
  return JsonStreamCoder::getDefaultInstance()->decode(text, record);
}

// Compares with the parsed input in styled form, so the spacing and member order of the literal
// don't matter, while a member that the record doesn't know would be absent from the output and
// fail the test.
template <class Config>
void expectRoundTrip(const std::string& text) {
  Config config;
  ASSERT_TRUE(decode(text, config));
  std::string written;
  JsonStreamCoder::getDefaultInstance()->encode(config, written);
  Json::Value expected;
  ASSERT_TRUE(parseJson(text, expected));
  EXPECT_EQ(written, styledJson(expected));
}

TEST(AdConfigTest, KeepsEveryMemberThatTheServerSends) {
  // The purchase limit of 5000000000 doesn't fit into 32 bits, so the round trip also needs a
  // wider number there.
  expectRoundTrip<AdLogicConfig>(R"({
    "enableAdAtLevel": 5, "scheduleAdLocation": 3, "showAdWhenLaunch": true, "showAdWhenEnterForeground": true,
    "disableAdWhenPlaying": true, "purchaseVirtualCurrencyToDisableAd": 5000000000, "maxDelayWhenShowAd": 30,
    "scheduleAdIntervals": [[{"minInterval": 30, "maxInterval": 60, "prob": 2}]],
    "rewardedVideoLaunchDelay": 7, "rewardedVideoInterval": 8, "rewardedVideoReward": 900})");
  expectRoundTrip<AdLocationConfig>(
      R"({"adLocation": 3, "adChooseAlgo": 2, "algoParams": {"4": 10, "6": 0}, "adParams": {"4": "{}"}})");
  expectRoundTrip<AmazonAdsInterstitialConfig>(R"({"adPlatform": 2, "appKey": "key"})");
  expectRoundTrip<ChartboostConfig>(R"({"adPlatform": 3, "appId": "id", "appSignature": "signature"})");
}

TEST(AdConfigTest, ReadsMissingMembersAsZeroAndRefusesWrongTypes) {
  AdLogicConfig rules;
  // The 7 in place of an inner list is accepted and gives an empty list; one level further in,
  // where a record belongs, the 7 below is refused.
  ASSERT_TRUE(decode(R"({"scheduleAdIntervals": [[{"minInterval": 30}], 7]})", rules));
  ASSERT_EQ(rules.scheduleAdIntervals.size(), 2U);
  EXPECT_EQ(rules.scheduleAdIntervals[0].at(0).prob, 0);
  EXPECT_TRUE(rules.scheduleAdIntervals[1].empty());

  const test::LogCapture log;
  AdLocationConfig location;
  EXPECT_FALSE(decode(R"({"scheduleAdIntervals": [[7]]})", rules));
  // The parameters are JSON kept as text: a quoted "{}" passes in the test above, a nested object
  // doesn't.
  EXPECT_FALSE(decode(R"({"adParams": {"1": {"adUnitId": "unit"}}})", location));
}

}  // namespace
}  // namespace tav
