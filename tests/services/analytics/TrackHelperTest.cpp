/*
 * Tests how TrackHelper spreads a report over the four analytics back-ends. A table pairs each
 * report with the Java calls it makes when all back-ends run, and the routing test plays it with
 * different sets started, cutting the expected calls down to the set. The remaining tests cover
 * the start keys, the limit on event parameters and the flags that hold events back. Reports are
 * compared as exact lists, so the order among the back-ends counts too.
 */
#include <functional>

#include "services/analytics/TrackHelper.h"
#include "tests/services/ServiceTest.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;
using Track = TrackHelper;

// The names equal the part before the dot in the recorded Java calls, which the routing test
// relies on to filter its table. An unknown name starts nothing.
void startBackEnd(const std::string& name) {
  if (name == "Flurry") Track::startFlurrySession("secret");
  if (name == "TalkingData") Track::startTalkingDataSession("secret", "GooglePlay");
  if (name == "FacebookAnalytics") Track::facebookAnalyticsInit();
  if (name == "AppsFlyer") Track::initAppsFlyer("secret", "market", "USD");
}

const std::vector<std::string> kBackEnds = {"Flurry", "TalkingData", "FacebookAnalytics", "AppsFlyer"};

struct Report {
  std::function<void()> make;
  /// With every back-end started.
  Calls calls;
};

// The plain event goes to three back-ends, while TalkingData gets a typed call of its own, which
// comes last.
Calls toAllButTalkingData(const std::string& event, const std::string& kitCall) {
  return {"Flurry.logEvent" + event, "FacebookAnalytics.logEvent" + event, "AppsFlyer.logEvent" + event,
          "TalkingData.report" + kitCall};
}

/// In an order that matters: the first level comes before there is an account.
std::vector<Report> routingTable() {
  // Event parameters appear sorted by key, with amounts cut to two decimals: 1000 becomes 1000.00
  // and 0.5F becomes 0.50. The typed TalkingData calls below carry the same amounts with six
  // decimals, as in 1000.000000.
  const std::string purchase =
      ", {credits=1000.00, currency=USD, numItems=2, orderId=secret, paymentMethod=MyCard, price=0.50, "
      "productId=coins, productType=0})";
  const std::string sale = "(0.5, USD, 0, coins, 2)";
  const std::string rated = ".rated(ContentTypeAppRating, IDAppRating, 5)";
  const std::string account = "TalkingData.report(setAccount, {accountIdentity=secret})";
  // The event goes to all four back-ends first; typed holds the calls that follow it, which only
  // the answer agree has.
  const auto rating = [](const std::string& result, const Calls& typed = {}) {
    const std::string event = "(Rate, {result=" + result + "})";
    Calls calls = {"TalkingData.onEvent" + event, "Flurry.logEvent" + event, "FacebookAnalytics.logEvent" + event,
                   "AppsFlyer.logEvent" + event};
    calls.insert(calls.end(), typed.begin(), typed.end());
    return calls;
  };
  // The rows run from top to bottom on the same back-ends, so state carries over. achievedLevel(2,
  // 0) gives TalkingData nothing, as no account is set; signUp() sets one, and achievedLevel(3, 9)
  // then reports setLevel. Account types reach TalkingData as other numbers: 2 as 13 and 6 as 17.
  // eventWithParams() with an empty map goes to TalkingData alone, whereas event() goes to all
  // four.
  return {
      {[] { Track::achievedLevel(2, 0); },
       {"Flurry.logEvent(AchievedLevel, {level=2, score=0})", "FacebookAnalytics.achievedLevel(2)",
        "AppsFlyer.achievedLevel(2, 0)"}},
      {[] { Track::event("spin"); },
       {"TalkingData.onEvent(spin, {})", "Flurry.logEvent(spin)", "FacebookAnalytics.logEvent(spin)",
        "AppsFlyer.logEvent(spin)"}},
      {[] { Track::eventWithParams("spin", {}); }, {"TalkingData.onEvent(spin, {})"}},
      {[] { Track::rate(0); }, rating("failed")},
      {[] { Track::rate(1); }, rating("agree", {"FacebookAnalytics" + rated, "AppsFlyer" + rated})},
      {[] { Track::rate(2); }, rating("decline")},
      {[] { Track::rate(3); }, rating("remind")},
      {[] { Track::signUp(2, "secret"); },
       {"Flurry.logEvent(signUp, {accountIdentity=secret, accountType=2})", account,
        "TalkingData.report(setAccountType, {accountType=13})", "FacebookAnalytics.signUp(2, secret)",
        "AppsFlyer.signUp(2, secret)"}},
      {[] { Track::signIn(6, "secret"); },
       {"Flurry.logEvent(signIn, {accountIdentity=secret, accountType=6})",
        "FacebookAnalytics.logEvent(signIn, {accountIdentity=secret, accountType=6})", account,
        "TalkingData.report(setAccountType, {accountType=17})", "AppsFlyer.signIn(6, secret)"}},
      {[] { Track::achievedLevel(3, 9); },
       {"Flurry.logEvent(AchievedLevel, {level=3, score=9})", "TalkingData.report(setLevel, {level=3})",
        "FacebookAnalytics.achievedLevel(3)", "AppsFlyer.achievedLevel(3, 9)"}},
      {[] { Track::share("a"); }, {"AppsFlyer.share(a)"}},
      {[] { Track::invite("b"); }, {"AppsFlyer.invite(b)"}},
      {[] { Track::reengage("c"); }, {"AppsFlyer.reengage(c)"}},
      {[] { Track::update("d"); }, {"AppsFlyer.update(d)"}},
      {[] { Track::openedFromPushNotification(); }, {"AppsFlyer.openedFromPushNotification()"}},
      {[] { Track::completeTutorial("t"); },
       {"TalkingData.onEvent(CompleteTutorial, {tutorialId=t})", "Flurry.logEvent(CompleteTutorial, {tutorialId=t})",
        "FacebookAnalytics.completeTutorial(t)", "AppsFlyer.completeTutorial(t)"}},
      {[] { Track::unlockedAchievement("u"); },
       {"TalkingData.onEvent(UnlockedAchievement, {achievementId=u})",
        "Flurry.logEvent(UnlockedAchievement, {achievementId=u})", "FacebookAnalytics.unlockedAchievement(u)",
        "AppsFlyer.unlockedAchievement(u)"}},
      {[] { Track::purchaseStart("secret", "MyCard", 0.5F, "USD", "0", "coins", 2, 1000); },
       {"Flurry.logEvent(PurchaseStart" + purchase,
        "TalkingData.report(onChargeRequest, {credits=1000.000000, currency=USD, orderId=secret, paymentMethod=MyCard, "
        "price=0.500000, productId=coins})",
        "FacebookAnalytics.purchaseStart" + sale, "AppsFlyer.purchaseStart" + sale}},
      {[] { Track::purchaseCompleted("secret", "MyCard", 0.5F, "USD", "0", "coins", 2, 1000); },
       {"Flurry.logEvent(PurchaseCompleted" + purchase, "TalkingData.report(onChargeSuccess, {orderId=secret})",
        "FacebookAnalytics.purchaseCompleted" + sale, "AppsFlyer.purchaseCompleted" + sale}},
      {[] { Track::spendCredits(1.5F, "fish", 3); },
       {"Flurry.logEvent(SpendCredits, {credits=1.50, itemOrService=fish, itemOrServiceNum=3})",
        "TalkingData.report(onPurchase, {credits=1.500000, item=fish, number=3})",
        "FacebookAnalytics.spendCredits(1.5, fish, 3)", "AppsFlyer.spendCredits(1.5, fish, 3)"}},
      {[] { Track::receiveCredits(4, "gift"); }, {"TalkingData.report(onReward, {credits=4.000000, reason=gift})"}},
      {[] { Track::useItemOrService("fish", 1); }, {"TalkingData.report(onUse, {item=fish, number=1})"}},
      {[] { Track::missionBegin("m"); },
       toAllButTalkingData("(MissionBegin, {missionId=m})", "(onMissionBegin, {missionId=m})")},
      {[] { Track::missionCompleted("m"); },
       toAllButTalkingData("(MissionCompleted, {missionId=m})", "(onMissionCompleted, {missionId=m})")},
      {[] { Track::missionFailed("m", "late"); },
       toAllButTalkingData("(MissionFailed, {missionId=m})", "(onMissionFailed, {cause=late, missionId=m})")},
  };
}

class TrackRoutingTest : public test::ServiceTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(TrackRoutingTest, EachStartedBackEndGetsItsShareOfEveryReport) {
  const std::vector<std::string>& started = GetParam();
  for (const std::string& backEnd : started) startBackEnd(backEnd);
  // Starting a back-end makes exactly one Java call. Taking the calls here also keeps them out of
  // the first report's list.
  EXPECT_EQ(takeCalls().size(), started.size());

  for (Report& report : routingTable()) {
    // Cuts the full list down to the started back-ends: "Flurry.logEvent(spin)" belongs to
    // "Flurry" and stays only if that was started. With none started, the list becomes empty and
    // the report must make no call.
    std::erase_if(report.calls, [&](const std::string& call) {
      return std::ranges::count(started, call.substr(0, call.find('.'))) == 0;
    });
    report.make();
    EXPECT_EQ(takeCalls(), report.calls);
  }
  // Keys, account and order number all contain the word secret, so one search covers them.
  EXPECT_FALSE(log.contains("secret"));
}

// None, each one alone, and all together: a back-end has to get the same calls whether or not the
// others run.
INSTANTIATE_TEST_SUITE_P(BackEnds, TrackRoutingTest,
                         testing::ValuesIn(std::vector<std::vector<std::string>>{
                             {}, {"Flurry"}, {"TalkingData"}, {"FacebookAnalytics"}, {"AppsFlyer"}, kBackEnds}));

using TrackHelperTest = test::ServiceTest;

TEST_F(TrackHelperTest, StartsEachBackEndWithItsKeys) {
  for (const std::string& backEnd : kBackEnds) startBackEnd(backEnd);
  // The market id given to AppsFlyer doesn't appear in its Java call.
  EXPECT_THAT(takeCalls(), ElementsAre("Flurry.startSession(secret)", "TalkingData.startSession(secret, GooglePlay)",
                                       "FacebookAnalytics.init()", "AppsFlyer.init(secret, USD)"));
}

TEST_F(TrackHelperTest, SendsTheFirstTenParameters) {
  startBackEnd("Flurry");
  Track::Params params;
  // Exactly ten, the most that are sent, so no error is logged yet.
  for (const char* key : {"b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}) Track::addParam(params, key, 1);
  Track::eventWithParams("ten", params);
  EXPECT_FALSE(log.contains("error:"));
  // Added last, but a sorts first, so b to j follow it and k drops out: the first ten are counted
  // by key, not by time of adding. The value also needs more than 32 bits.
  Track::addParam(params, "a", int64_t{5'000'000'000});
  Track::eventWithParams("eleven", params);

  EXPECT_THAT(takeCalls("Flurry.logEvent"),
              ElementsAre(testing::EndsWith("j=1, k=1})"),
                          "Flurry.logEvent(eleven, {a=5000000000, b=1, c=1, d=1, e=1, f=1, g=1, h=1, i=1, j=1})"));
  EXPECT_TRUE(log.contains("error:TrackHelper event eleven param count 11 exceeds 10"));
}

TEST_F(TrackHelperTest, HoldsEventsBackUntilTheNextTypedReport) {
  startBackEnd("Flurry");
  const std::unordered_map<std::string, std::variant<int, double, std::string>> values = {
      {"bet", 3}, {"coin", 2.125}, {"slot", "海"}};
  // With the flags off, an event is dropped and not queued: the final list holds only the second
  // spin. share() turns them on again, although it makes no Java call itself while AppsFlyer isn't
  // started.
  Track::setEventUseFlags(false);
  Track::eventWithParams("spin", values);
  EXPECT_THAT(takeCalls("Flurry.logEvent"), IsEmpty());

  Track::share("a");
  Track::eventWithParams("spin", values);
  // 2.125 becomes 2.12 because a tie goes to the even digit when two decimals are kept, and the
  // text 海 has to reach Java unchanged.
  EXPECT_THAT(takeCalls(), ElementsAre("Flurry.logEvent(spin, {bet=3, coin=2.12, slot=海})"));
}

}  // namespace
}  // namespace tav
