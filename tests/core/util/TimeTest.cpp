/*
 * Moves a manual clock by hand, checks how Time cuts its reading down to coarser units, and checks
 * that real time returns once that clock is destroyed.
 */
#include <gtest/gtest.h>

#include "core/util/ManualClock.h"
#include "core/util/Time.h"

namespace tav {
namespace {

using namespace std::chrono_literals;

TEST(TimeTest, FollowsAManualClockOnlyWhileThatLives) {
  {
    ManualClock clock(100s, 5s);
    clock.advance(1999999us);
    EXPECT_EQ(Time::getTimeInSeconds(), 101);
    EXPECT_EQ(Time::getTimeInMilliSeconds(), 101999);
    // Setting the wall time back leaves the up time alone: 5 s plus the 1,999,999 us advanced is
    // still 6,999,999 us.
    clock.setWallTime(7us);
    EXPECT_EQ(Time::getTimeInMicroSeconds(), 7);
    EXPECT_EQ(ManualClock::upTime(), 6999999us);
  }
  const int64_t before = std::time(nullptr);
  EXPECT_GE(Time::getTimeInSeconds(), before);
}

}  // namespace
}  // namespace tav
