/*
 * Calls the ad, device, Facebook and shop bridges straight from a test, with no set-up before
 * them, and expects each to return quietly with a negative or empty answer.
 */
#include <gtest/gtest.h>

#include "services/ads/networks/AdBridges.h"
#include "services/device/DeviceBridges.h"
#include "services/facebook/FacebookBridges.h"
#include "services/shop/cmgc/CMGCBridge.h"

namespace {

// The checks don't depend on each other, and EXPECT carries on after a failure, so one run shows
// every bridge that answers wrongly.
TEST(NoJavaTest, EveryQueryGivesItsNeutralResult) {
  EXPECT_FALSE(tav_android_chartboost_hasRewardedVideo(2, "spot"));
  EXPECT_FALSE(tav_android_mopub_hasRewardedVideo(2, "unit"));
  EXPECT_FALSE(tav_android_umeng_init("key", {1}, {{1, "one"}}));
  EXPECT_FALSE(tav_android_cmgc_billing_isMusicEnabled());
  EXPECT_FALSE(tav_android_photo_isCameraAvailable());
  EXPECT_FALSE(tav_android_fb_sdk_isFBAppInstalled());
  EXPECT_FALSE(tav_android_fb_connect_hasLoggedIn());
  EXPECT_FALSE(tav_android_fb_connect_checkPermission({"email"}));
  EXPECT_EQ(tav_android_fb_connect_getSelfId(), "");
}

}  // namespace
