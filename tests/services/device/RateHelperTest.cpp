/*
 * Checks the rating prompt from the calls that set it up to the event that each answer raises. A
 * test scripts the pressed button as a reply, asks for the prompt and lets the Java side settle.
 * What the prompt remembers, such as counts and a given rating, carries over from one prompt to
 * the next, so the order of the steps matters. The last test spreads them over several runs of the
 * app.
 */
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "services/device/RateHelper.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/EventLog.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Replies for the dialog's button. Dismissing the dialog has a value of its own but is treated
// like asking for a reminder.
constexpr char kAgree[] = "0";
constexpr char kRemind[] = "1";
constexpr char kRefuse[] = "2";
constexpr char kDismiss[] = "-1";

class RateHelperTest : public test::ServiceTest {
 protected:
  RateHelper* rate = RateHelper::getInstance();
};

TEST_F(RateHelperTest, ReachesJavaOnlyAfterInitAndLinksOnlyToGooglePlay) {
  const auto useAll = [this] {
    rate->setMessage("Like it?");
    rate->logEvent(true);
    rate->checkPrompt();
    rate->enablePreviewMode();
  };
  // Nothing may get through before `init`, and these calls are not made up for later: the list
  // below holds each of them once.
  useAll();
  EXPECT_THAT(takeCalls(), IsEmpty());

  // Static because the manager keeps a pointer to it after the test has returned.
  static TAVConfig config;
  TAVConfigMan::_tavConfig = &config;
  config.releasePlatform = ReleasePlatform::kGooglePlay;
  rate->init(3, 5, 0.5F, 1.5F, false);
  useAll();
  EXPECT_THAT(takeCalls("AppRater"),
              ElementsAre("AppRater.init(3, 5, 0.5, 1.5, false)", "AppRater.setRateTitle(rate.title)",
                          "AppRater.setButtonLabel(rate.agree, rate.remind, rate.refuse)",
                          "AppRater.setRateUrl(market://details?id=tav.slots)", "AppRater.setTestNetworkUrl()",
                          "AppRater.setRateMsg(Like it?)", "AppRater.logEvent(true)", "AppRater.checkPrompt()",
                          "AppRater.enablePreviewMode()"));

  // Any other platform value will do here; the market link must then not be set.
  config.releasePlatform = ReleasePlatform::kGooglePlay + 1;
  rate->init(3, 5, 0.5F, 1.5F, false);
  EXPECT_THAT(takeCalls("AppRater.setRateUrl"), IsEmpty());
}

TEST_F(RateHelperTest, RaisesOneEventForEachAnswer) {
  test::EventLog events(rate, {kEventTypeRateConnectMarketFailed, kEventTypeRateDidAttemptToRateApp,
                               kEventTypeRateDidDeclineToRateApp, kEventTypeRateDidRequestReminderToRateApp});
  // The answer arrives only as the Java side settles, so the events are taken after that.
  const auto answer = [&](const char* button) {
    java.setReply("Dialog.button", button);
    rate->checkPrompt();
    java.settle();
    return events.take();
  };
  // With all thresholds at zero the prompt may come up at each check, even right after a reminder
  // was asked for.
  rate->init(0, 0, 0, 0, false);
  EXPECT_THAT(answer(kRemind), ElementsAre(kEventTypeRateDidRequestReminderToRateApp));
  EXPECT_THAT(answer(kDismiss), ElementsAre(kEventTypeRateDidRequestReminderToRateApp));
  // A market that does not open must not count as a rating, or the next agreement would raise no
  // event.
  java.fail("Opener.open");
  EXPECT_THAT(answer(kAgree), ElementsAre(kEventTypeRateConnectMarketFailed));
  java.fail("Opener.open", false);
  EXPECT_THAT(answer(kAgree), ElementsAre(kEventTypeRateDidAttemptToRateApp));
  EXPECT_THAT(answer(kAgree), IsEmpty()) << "the reward for rating is paid once";

  // Preview mode brings the prompt back although the player has already rated.
  rate->enablePreviewMode();
  EXPECT_THAT(answer(kRefuse), ElementsAre(kEventTypeRateDidDeclineToRateApp));
}

TEST(RatePromptTest, CountsUsesAndEventsAcrossRunsAndThenKeepsItsDistance) {
  const auto promptsInARun = [] {
    return test::earlierRun([] {
      test::JavaPart java;
      java.setReply("Dialog.button", kRemind);
      RateHelper* rate = RateHelper::getInstance();
      rate->init(/*usesUntilPrompt=*/2, /*eventsUntilPrompt=*/3, 0, /*daysUntilRemind=*/1, false);
      rate->logEvent(true);
      rate->checkPrompt();
      java.settle();
      return std::to_string(java.calls("Dialog.ask").size());
    });
  };
  // Each run brings one `init` and one logged event. The second run has its two uses but only two
  // of three events, the third asks, and the fourth falls within the day after the reminder.
  for (const char* expected : {"0", "0", "1", "0"}) EXPECT_EQ(promptsInARun(), expected);
}

}  // namespace
}  // namespace tav
