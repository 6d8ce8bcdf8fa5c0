/*
 * Checks when local notifications are posted, with which text and which icon, by comparing the
 * calls that reach Java. A manual clock and a fixed time zone make the offsets exact. The last
 * test calls the bridge function directly, since it needs a moment at which no Java side exists
 * yet.
 */
#include <cstdlib>

#include "core/util/ManualClock.h"
#include "core/util/Random.h"
#include "services/device/DeviceBridges.h"
#include "services/device/LocalNotification.h"
#include "tests/services/ServiceTest.h"

namespace tav {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;
using LocalNotificationTest = test::ServiceTest;

TEST_F(LocalNotificationTest, SchedulesTheRestOfTodayAndThirtyDaysInLocalTime) {
  struct Series {
    std::chrono::minutes timeOfDay;
    int64_t delay;
    bool withFirst;
    std::vector<int64_t> firstOffsets;
    size_t count;
    int64_t lastOffset;
  };
  // Daily slots lie at 8:00, 12:00, 20:00 and 22:00 local time. At 9:30 the first notice comes
  // after 1800 s, then today's 12:00 (9000), 20:00 (37800) and 22:00 (45000), and 8:00 tomorrow
  // (81000): 1 + 3 + 30 * 4 = 124. At 11:20 noon is 2400 s away, 600 after the first notice, and
  // stays; at 11:21 the gap is 540 and noon is dropped. A slot that is due right now counts, with
  // offset 0.
  const std::vector<Series> table = {
      {9h + 30min, 1800, true, {1800, 9000, 37800, 45000, 81000}, 124, 45000 + 30 * 86400},
      {21h + 50min, 1800, true, {1800, 36600}, 121, 600 + 30 * 86400},
      {11h + 20min, 1800, true, {1800, 2400}, 124, 38400 + 30 * 86400},
      {11h + 21min, 1800, true, {1800, 31140}, 123, 38340 + 30 * 86400},
      {20h, 0, false, {0, 7200, 43200}, 122, 7200 + 30 * 86400},
  };
  // POSIX zones count westwards, so -8 means eight hours ahead of UTC, which is why local midnight
  // below is 8 h earlier than UTC midnight.
  setenv("TZ", "EAST-8", 1);
  tzset();
  const auto localMidnight = 20000 * 24h - 8h;
  // Ids count from 1, and the text may be any one of the three messages, as it is drawn at random.
  const auto posted = [](size_t id, int64_t offset) {
    return MatchesRegex(R"(LocalNotification.scheduleNotification\()" + std::to_string(id) +
                        ", 0, Slots, Slots, [abc], " + std::to_string(offset) + R"(\))");
  };

  for (const Series& series : table) {
    const ManualClock clock(localMidnight + series.timeOfDay);
    LocalNotification::scheduleNotifications(series.delay, series.withFirst, {"a", "b", "c"}, "Play", nullptr);
    const Calls calls = takeCalls("LocalNotification");
    ASSERT_EQ(calls.size(), series.count);
    for (size_t index = 0; const int64_t offset : series.firstOffsets) {
      EXPECT_THAT(calls[index], posted(index + 1, offset));
      ++index;
    }
    EXPECT_THAT(calls.back(), posted(series.count, series.lastOffset));
  }
}

TEST_F(LocalNotificationTest, DrawsEachMessageAnewAndCancelsOnReturn) {
  Random::seed(1);
  LocalNotification::scheduleNotifications(0, true, {"first", "last"}, "", nullptr);
  EXPECT_THAT(takeCalls(), testing::IsSupersetOf({testing::HasSubstr("first"), testing::HasSubstr("last")}));

  // With no messages nothing is scheduled, so the cancel is the sole call left.
  LocalNotification::scheduleNotifications(0, true, {}, "", nullptr);
  LocalNotification::onAppDidBecomeActive();
  EXPECT_THAT(takeCalls(), testing::ElementsAre("LocalNotification.cancelAllNotifications()"));
}

TEST(LocalNotificationBridge, AsksForTheIconAtTheFirstCallThatReachesJava) {
  // No Java side exists yet, so this call is lost, and it must not use up the one lookup of the
  // icon.
  tav_android_localnotif_scheduleNotification(60, "Slots", "Slots", "a", 1);
  test::JavaPart java;
  java.setReply("Utils.getIconId", "7");
  tav_android_localnotif_scheduleNotification(60, "Slots", "Slots", "a", 1);
  // The icon found first is kept, so this new reply changes nothing and both calls carry 7.
  java.setReply("Utils.getIconId", "8");
  tav_android_localnotif_scheduleNotification(60, "Slots", "Slots", "b", 2);
  java.settle();
  EXPECT_THAT(java.calls("LocalNotification"), testing::ElementsAre(testing::HasSubstr("(1, 7, Slots, Slots, a, 60)"),
                                                                    testing::HasSubstr("(2, 7, Slots, Slots, b, 60)")));
}

}  // namespace
}  // namespace tav
