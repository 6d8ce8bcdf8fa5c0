/*
 * Launches the game against a local server that serves notifications and compares the popups the
 * rig records with the expected ones. The parameterised test moves the clock from visit to visit
 * and asks on each whether the notification shows, so each case describes one limit by the minutes
 * it lets through. The other tests cover launch, return from the background, actions and the
 * history kept in the player record. Both the clock and the popup list carry over between steps,
 * so the order of the steps matters.
 */
#include "game/flow/NotificationMan.h"
#include "tests/game/flow/FlowRig.h"

namespace test {
namespace {

NotificationMan& notifications() { return *NotificationMan::getInstance(); }

std::string serving(const std::string& list) { return R"({"serverConfig": {"notifications": [)" + list + "]}}"; }

struct Limit {
  const char* members;
  /// Minutes after the launch at noon at which a map is entered, and those of them that show the notification.
  std::vector<int> visits;
  std::vector<int> shown;
};

void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.members; }

constexpr int kDay = 24 * 60;

class Limits : public testing::TestWithParam<Limit> {};

TEST_P(Limits, DecideWhenANotificationComesAgain) {
  FlowRig rig({.server = serving(std::string(R"({"notifyId": 1, "valid": 1, "notifyTiming": 4, )") +
                                 GetParam().members + "}")});
  rig.launchGame();
  std::vector<int> shown;
  int now = 0;
  for (const int minute : GetParam().visits) {
    // The exchange yields the previous visit and stores this one, so visits 60 and 119 skip 59
    // minutes. Visits must therefore be listed in ascending order.
    rig.skip(std::chrono::minutes(minute - std::exchange(now, minute)));
    // Closing what is open first means that a popup found below can only come from this visit.
    rig.screens.closePopups();
    notifications().notifyOnEnterMap(nullptr);
    if (!rig.screens.popups().empty()) shown.push_back(minute);
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// Minute 720 is midnight, which resets the daily count and also lifts the hourly gap: 720 shows
// only ten minutes after 710, while 119 fails at 59 minutes after 60. The day interval counts
// calendar days, so three days are over after 60 hours, at the third midnight. Both ends of the
// start and end times count, as minutes 1 and 2 show. A date of -1 in a range matches any day, so
// 13:30 shows on both days.
INSTANTIATE_TEST_SUITE_P(
    Notifications, Limits,
    testing::Values(Limit{R"("maxDailyNotifyTimes": 2)", {0, 1, 2, 719, 720, 721, 722}, {0, 1, 720, 721}},
                    Limit{R"("dailyNotifyInterval": 3600)", {0, 10, 60, 119, 710, 720}, {0, 60, 710, 720}},
                    Limit{R"("notifyDayInterval": 3)", {0, 1, kDay, 2 * kDay, 2 * kDay + 720}, {0, 2 * kDay + 720}},
                    Limit{R"("maxTotalNotifyTimes": 2)", {0, 1, 2, 9 * kDay}, {0, 1}},
                    Limit{R"("notifyStartTime": 1894708860, "notifyEndTime": 1894708920)", {0, 1, 2, 3}, {1, 2}},
                    Limit{R"("notifyTimeRange": [{"start": {"year": -1, "mon": -1, "mday": -1, "hour": 13},
                                                  "end": {"year": -1, "mon": -1, "mday": -1, "hour": 14}}])",
                          {0, 90, 150, kDay + 90},
                          {90, kDay + 90}}));

TEST(Notifications, EachComesAtItsOwnMomentsInItsOwnLook) {
  FlowRig rig({.server = serving(R"({"notifyId": 5, "valid": 1, "notifyTiming": 1, "notifyPopup": 1},
                                    {"notifyId": 0, "valid": 1, "notifyTiming": 3, "notifyPopup": 1},
                                    {"notifyId": 2, "valid": 1, "notifyTiming": 3, "notifyPopup": 2},
                                    {"notifyId": 3, "valid": 1, "notifyTiming": 2, "notifyPopup": 9, "notifyAction": 1})")});
  rig.launchGame();
  // They come in the order of their ids, not in the order served. The same notifyPopup of 1 gives
  // two looks, for ids 0 and 5.
  EXPECT_THAT(rig.screens.popups(), ElementsAre("discount 0", "new year 2", "sleigh 5"));

  rig.screens.closePopups();
  game().hasBuyCoin2 = true;
  rig.enterBackground();
  rig.enterForeground();
  notifications().performAction(notifications().configs().at(2));
  notifications().performAction(notifications().configs().at(3));
  // With hasBuyCoin2 set, notification 0 stays away while 2, of the same timing, returns. The
  // unknown popup 9 falls back to the plain look, and only notification 3 has an action, which
  // opens the shop.
  EXPECT_THAT(rig.screens.popups(), ElementsAre("new year 2", "plain 3", "shop 2"));
}

TEST(Notifications, TheSavedHistoryCountsUntilTheServerWithdrawsTheId) {
  // Both ids start with their single showing used up. The first entry for id 2 is not valid and so
  // drops its saved count; the second entry then starts from zero and shows, while id 1 stays
  // spent.
  FlowRig rig({.server = serving(R"({"notifyId": 1, "valid": 1, "notifyTiming": 1, "maxTotalNotifyTimes": 1},
                                    {"notifyId": 2},
                                    {"notifyId": 2, "valid": 1, "notifyTiming": 1, "maxTotalNotifyTimes": 1})")});
  rig.launchAs({.edit = [](PlayerRecord& player) {
    for (const int id : {1, 2}) player.notification[id].totalNotifyTimes = 1;
  }});
  EXPECT_THAT(rig.screens.popups(), ElementsAre("plain 2"));
}

}  // namespace
}  // namespace test
