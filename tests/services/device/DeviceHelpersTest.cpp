/*
 * Drives the leaderboard, offer wall, sharing and photo helpers and checks the calls that reach
 * Java and the events that come back. The helpers are singletons, so their state outlives a test
 * body. In the fixture tests `java` scripts replies and failures, and `takeCalls` hands over the
 * calls noted so far and empties the list.
 */
#include <filesystem>

#include "core/util/ClientUtils.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/backend/Image.h"
#include "services/device/LeaderboardHelper.h"
#include "services/device/PhotoHelper.h"
#include "services/device/TapjoyHelper.h"
#include "services/device/UMengShareHelper.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/EventLog.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DeviceHelpersTest = test::ServiceTest;

TEST(LeaderboardHelperTest, IsOffUntilEnabled) {
  LeaderboardHelper* leaderboard = LeaderboardHelper::getInstance();
  EXPECT_FALSE(leaderboard->isEnabled());
  for (const bool on : {false, true, false}) {
    leaderboard->enable(on);
    EXPECT_EQ(leaderboard->isEnabled(), on);
  }
}

TEST_F(DeviceHelpersTest, OfferWallReportsItsConnection) {
  TapjoyHelper* tapjoy = TapjoyHelper::getInstance();
  test::EventLog events(tapjoy, {kEventTypeTapjoyConnectSuccess, kEventTypeTapjoyConnectFailed});
  for (const bool reachable : {false, true}) {
    // The second argument turns the failure on or off, so the first round fails and the second
    // connects.
    java.fail("Tapjoy.connect", !reachable);
    tapjoy->connect("secret");
    EXPECT_THAT(takeCalls(), ElementsAre("Tapjoy.connect(secret)"));
    EXPECT_EQ(tapjoy->isConnected(), reachable);
  }
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeTapjoyConnectFailed, kEventTypeTapjoyConnectSuccess));
  // The key must reach Java in full, as checked above, yet stay out of the log.
  EXPECT_FALSE(log.contains("secret"));
}

TEST_F(DeviceHelpersTest, SharesOnlyAfterASuccessfulInit) {
  desktop::installHeadlessBackend();
  UMengShareHelper* share = UMengShareHelper::getInstance();
  test::EventLog events(share, {kEventTypeShareSuccess});
  const engine::Image image{1, 1, {engine::Color()}};
  const std::string snapshot = ClientUtils::getInternalTempDirectory() + "/snapshot.jpg";

  java.fail("UMengShare.init");
  share->init(0, "key", {}, {}, {}, {});
  share->share("a", "b", "c", &image);
  EXPECT_THAT(takeCalls("UMengShare.share"), IsEmpty());
  // Without a working init the picture must not even be written to disk.
  EXPECT_FALSE(std::filesystem::exists(snapshot));

  java.fail("UMengShare.init", false);
  // The list keeps its order 7, 2, while the map comes out sorted by key.
  share->init(0, "key", {7, 2}, {{2, "two"}, {7, "seven"}}, {{2, "unused"}}, {});
  share->share("a", "b", "c", nullptr);
  share->share("a", "b", "c", &image);
  EXPECT_THAT(takeCalls("UMengShare"),
              ElementsAre("UMengShare.init(key, [7, 2], {2=two, 7=seven})", "UMengShare.share(a, b, c, )",
                          "UMengShare.share(a, b, c, " + snapshot + ")"));
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  // The listener was there before the failed init, so two events mean that the first share raised
  // none.
  EXPECT_EQ(events.take().size(), 2U);
}

TEST_F(DeviceHelpersTest, PhotoLiesAtItsPathWhenItIsAnnounced) {
  PhotoHelper* photo = PhotoHelper::getInstance();
  int photos = 0;
  // Removing the file counts one photo if it exists at the moment of the event, and a leftover of
  // the first photo cannot stand in for the second.
  const Subscription chosen = photo->subscribe(
      kEventTypeSelectPhotoOK, [&](WEvent*) { photos += std::filesystem::remove(photo->getPhotoPath()) ? 1 : 0; });

  photo->init();
  EXPECT_TRUE(photo->isCameraAvailable());
  photo->takePhoto();
  photo->setScaleSize(1, 30, 20);
  photo->takeFromLibrary();
  EXPECT_THAT(takeCalls("Photo"), ElementsAre("Photo.init()", "Photo.isCameraAvailable()",
                                              "Photo.takePhoto(640.0, 640.0)", "Photo.takeFromLibrary(30.0, 20.0)"));
  EXPECT_EQ(photos, 2);
}

}  // namespace
}  // namespace tav
