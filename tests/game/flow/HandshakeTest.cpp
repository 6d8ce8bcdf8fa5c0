/*
 * Launches the whole game against a local server and checks the exchange that opens a run: the
 * server list from the gate, then the server information, then the rewards. The overlay or a set
 * fault decides what the server answers, and the rig moves the game's time on, so that retries can
 * be counted. The tests then look at the requests that arrived, the popups, the coins and the save
 * file. Several of them end in expectPlayable, since a failed handshake must not keep the player
 * from the machines.
 */
#include "core/event/WEventDispatchQueue.h"
#include "core/net/EventHttpProtocolMan.h"
#include "core/stream/ProtocolCoder.h"
#include "game/data/tuning/BetConfig.h"
#include "platform/engine/app/Director.h"
#include "services/ads/AdLogicMan.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/Pump.h"

namespace test {
namespace {

using server::Fault;

// A member without its enclosing braces, so that a test can put further members beside it in one
// overlay.
constexpr char kGreeting[] = R"("serverConfig": {"notifications": [{"notifyId": 7, "valid": 1, "notifyTiming": 1}]})";

// Going to the background comes before the look at the save file, because that is the moment at
// which the coins must have been written. The assertion in the loop leaves only this function, so
// a caller goes on after a spin that did not start.
void expectPlayable(FlowRig& rig) {
  logic().enterSlot(1);
  EXPECT_EQ(rig.screens.scene(), "slot");
  for (int spin = 0; spin < 20; ++spin) ASSERT_EQ(logic().startSpin(), LogicMan::kSpinStarted);
  rig.enterBackground();
  EXPECT_EQ(rig.saved().value().coins, game().coins);
  rig.enterForeground();
}

TEST(Handshake, TellsTheServerWhoPlaysAndTakesItsTimeAndTuning) {
  FlowRig rig({.server = R"({"serverConfig": {"betLevels": [300, 700], "betLevelRequiredLevels": [0, 0],
                                              "slotUnlockLevels": {"2": 50, "3": 2}, "rateRewardCoins": 599}})"});
  EventLog events(EventMan::getInstance(), {kEventTypeGetServerInfo, kEventTypeTickSecond, kEventTypeMsgError});
  rig.launchAs({.level = 8, .coins = 5'000'000'000});

  ASSERT_EQ(rig.server().requests(kC2SGetServerList).size(), 1U);
  EXPECT_EQ(rig.server().requests(kC2SGetServerList)[0]["path"], "/gateserver/api.php");
  Json::Value request = rig.server().requests(kC2SGetServerInfo).at(0);
  EXPECT_NE(request["identity"].asString(), "");
  // The identity is only required to be there; it is taken out so that the rest can be compared as
  // a whole, which also catches a member too many.
  request.removeMember("identity");
  EXPECT_EQ(request, json(R"({"type": 2, "path": "/amberhallslots_googleplay_2.7.0/api.php", "version": "2.7.0",
      "appId": 0, "targetPlatform": 2, "releasePlatform": 1000, "countryCode": "US", "lang": "en", "level": 8,
      "coin": 5000000000, "supportedPurchasePlatforms": [2], "supportedAdPlatforms": [4], "supportedAdLocations": [2]})"));
  EXPECT_TRUE(rig.server().requests(kC2SGetReward).at(0)["excludeRewardIds"].isNull());

  EXPECT_EQ(game().serverTime(), RigOptions().wallTime.count());
  EXPECT_EQ(BetConfig::getBet(2), 700);
  // At level 8 the overlay keeps machine 2 shut, as it asks for level 50, and opens machine 3,
  // which asks for level 2.
  EXPECT_THAT(game().unlockedSlots, ElementsAre(1, 3));
  // Amounts are kept in hundredths of a coin and the text shows whole coins, so 599 becomes 5 and
  // is not rounded up to 6.
  EXPECT_THAT(rig.java().calls("AppRater.setRateMsg").back(), HasSubstr(" 5 coins"));
  // Two whole seconds fit into 2.5, hence two ticks after the one answer, and no error among them.
  rig.run(2.5);
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeGetServerInfo, kEventTypeTickSecond, kEventTypeTickSecond));
}

// The added members follow the ones that packageWithChannel writes itself, so the text names
// releasePlatform twice, first 1000 and then 1003. The changed path shows that the new channel
// took effect.
TEST(Handshake, AnotherEditionIsOnlyAnotherChannelFile) {
  FlowRig rig({.server = "{}", .rig = {.package = packageWithChannel(R"("appId": 4, "releasePlatform": 1003)")}});
  rig.launchGame();
  EXPECT_EQ(rig.server().requests(kC2SGetServerInfo).at(0)["path"], "/slotshaven_2.7.0/api.php");
  logic().chooseAndOpenShop();
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
  rig.log().take();
}

class FailingServer : public testing::TestWithParam<std::tuple<C2SType, Fault>> {};

TEST_P(FailingServer, IsAskedEveryFiveSecondsWhileTheGamePlaysOn) {
  const auto [type, fault] = GetParam();
  FlowRig rig({.server = "{}"});
  rig.server().setFault(type, fault);
  EventLog errors(EventMan::getInstance(), {kEventTypeMsgError});
  rig.launchGame();
  rig.run(11);
  // One request at launch and one after 5 and 10 seconds make three within 11 seconds, each with
  // its own error event.
  EXPECT_EQ(rig.server().requests(type).size(), 3U);
  EXPECT_EQ(errors.take().size(), 3U);
  EXPECT_FALSE(game().serverTimeKnown);
  expectPlayable(rig);

  rig.server().setFault(type, Fault::kNone);
  rig.run(20);
  EXPECT_TRUE(game().serverTimeKnown);
  // The next retry succeeds and ends the series: 20 seconds would have had room for several more,
  // yet only a fourth request arrives.
  EXPECT_EQ(rig.server().requests(type).size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(Handshake, FailingServer,
                         testing::Combine(testing::Values(kC2SGetServerList, kC2SGetServerInfo),
                                          testing::Values(Fault::kHttpError, Fault::kGarbage)));

TEST(Handshake, WithoutAServerTheGameIsPlayable) {
  FlowRig rig;
  rig.launchGame();
  rig.run(6);
  expectPlayable(rig);
}

class SlowServer : public testing::TestWithParam<C2SType> {};

TEST_P(SlowServer, HoldsNothingUpAndItsLateAnswersCountOnce) {
  FlowRig rig({.server = std::string("{") + kGreeting + "}"});
  rig.server().setFault(GetParam(), Fault::kSilence);
  // The server keeps silent, so a rig that waited for its answers would get no further than the
  // launch.
  rig.setWaitsForHttp(false);
  rig.launchGame();
  // The first request has to reach the server before the game's time moves on, or the count of the
  // retries below would depend on the speed of the network thread.
  pumpUntil([&] { return !rig.server().requests(GetParam()).empty(); });
  rig.run(11);
  expectPlayable(rig);

  rig.server().setFault(GetParam(), Fault::kNone);
  pumpUntilHttpIsIdle();
  EXPECT_EQ(rig.server().requests(GetParam()).size(), 3U);
  // When the gate was the slow one, its three late answers still lead to a single request for
  // server information. When the information itself was slow, its three requests are the retries,
  // and the rewards and the notification still come once.
  EXPECT_EQ(rig.server().requests(kC2SGetServerInfo).size(), GetParam() == kC2SGetServerInfo ? 3U : 1U);
  EXPECT_EQ(rig.server().requests(kC2SGetReward).size(), 1U);
  EXPECT_THAT(rig.screens.popups(), ElementsAre("plain 7"));
}

INSTANTIATE_TEST_SUITE_P(Handshake, SlowServer, testing::Values(kC2SGetServerList, kC2SGetServerInfo));

class UnusableTuning : public testing::TestWithParam<const char*> {};

// The answer as a whole still counts, as the known server time shows; just the tuning is turned
// down, and the first bet stays at 100.
TEST_P(UnusableTuning, IsNamedInTheLogAndLeavesThePlayableOneInForce) {
  FlowRig rig({.server = GetParam()});
  rig.launchGame();
  EXPECT_TRUE(game().serverTimeKnown);
  EXPECT_TRUE(rig.log().contains("error:applyTuning unusable"));
  EXPECT_EQ(BetConfig::getBet(1), 100);
  expectPlayable(rig);
}

INSTANTIATE_TEST_SUITE_P(
    Handshake, UnusableTuning,
    testing::Values(R"({"serverConfig": null})",
                    R"({"serverConfig": {"betLevels": [], "levelExps": [], "slotSymbolProbs": []}})"));

// A gate that merely failed would have been asked three times in 11 seconds; a refusal is an
// answer, so one request is all.
TEST(Handshake, ARefusalByTheGateEndsItForTheRun) {
  FlowRig rig({.server = R"({"serverList": {"retcode": 3}})"});
  rig.launchGame();
  rig.run(11);
  EXPECT_EQ(rig.server().requests(kC2SGetServerList).size(), 1U);
  EXPECT_THAT(rig.server().requests(kC2SGetServerInfo), IsEmpty());
}

class QuitOrder : public testing::TestWithParam<const char*> {};

// The first overlay carries a refusal beside the order to quit, and the order must still be
// obeyed. The handshake stops before it asks for rewards.
TEST_P(QuitOrder, IsObeyedAfterASave) {
  FlowRig rig({.server = GetParam()});
  rig.launchGame();
  EXPECT_EQ(engine::Director::getInstance()->exitCode(), 0);
  EXPECT_EQ(rig.saved().value().coins, 200'000);
  EXPECT_THAT(rig.server().requests(kC2SGetReward), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Handshake, QuitOrder,
                         testing::Values(R"({"serverList": {"quit": 1, "retcode": 3}})",
                                         R"({"serverConfig": {"quit": 1}})"));

constexpr char kGrant[] = R"({"type": 22, "retcode": 0, "reward": 5000})";
constexpr char kGateQuits[] = R"({"type": 3, "quit": 1})";

/// A request, and the message of its answer that orders the game to quit.
using QuittingAnswer = std::pair<C2SType, const char*>;

class QuitOrderInAList : public testing::TestWithParam<QuittingAnswer> {};

// The list holds a grant, the order to quit and the same grant again. Just the first is paid,
// 200'000 + 5'000 = 205'000, and the save must already include it, since nothing is written after
// the order.
TEST_P(QuitOrderInAList, EndsItThere) {
  const auto [request, quitting] = GetParam();
  FlowRig rig({.server = "{}"});
  Json::Value list = json(R"({"type": 2})");
  for (const char* message : {kGrant, quitting, kGrant}) list["protocols"].append(message);
  rig.server().setAnswer(request, list.toStyledString());
  rig.launchGame();

  EXPECT_EQ(engine::Director::getInstance()->exitCode(), 0);
  EXPECT_EQ(game().coins, 205'000);
  EXPECT_EQ(rig.saved().value().coins, 205'000);
  // Not even the timers run on.
  std::filesystem::remove(logic().getDataPath());
  // With the save file removed, a timer that still saved within these 31 seconds would bring it
  // back.
  rig.run(31);
  EXPECT_FALSE(rig.saved());
}

INSTANTIATE_TEST_SUITE_P(
    Handshake, QuitOrderInAList,
    testing::Values(QuittingAnswer{kC2SGetServerList, kGateQuits},
                    QuittingAnswer{kC2SGetServerInfo, R"({"type": 4, "serverTime": 1, "serverConfig": {"quit": 1}})"}),
    [](const auto& info) { return info.index == 0 ? "Gate" : "ServerInformation"; });

// Both events are queued before the one step that delivers them, so the grant is already waiting
// when the order to quit is handled. Paying it would give 205'000 coins. The events, the request
// and the messages are handed over as pointers and have to live until that step is over.
TEST(Handshake, TheGatesQuitOrderDropsTheAnswersThatWaitInItsFrame) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  const tav::HttpReq request;
  const auto quit = tav::JsonProtocolCoder::getDefaultInstance()->decode(kGateQuits);
  const auto grant = tav::JsonProtocolCoder::getDefaultInstance()->decode(kGrant);
  tav::HttpProtocolEvent first(&request, quit.get());
  tav::HttpProtocolEvent second(&request, grant.get());
  tav::WEventDispatchQueue::getInstance()->add(tav::EventHttpProtocolMan::getInstance(), &first);
  tav::WEventDispatchQueue::getInstance()->add(tav::EventHttpProtocolMan::getInstance(), &second);
  rig.step();

  EXPECT_EQ(engine::Director::getInstance()->exitCode(), 0);
  EXPECT_EQ(game().coins, 200'000);
}

// The trailing space is enough to make "2.7.0 " another version than the game's own. Notification
// 7 is then left out altogether, while the gift waits until the player has left the suggestion.
TEST(Handshake, AnotherVersionSuggestsAnUpdateInPlaceOfTheLaunchNotificationsAndAheadOfTheGifts) {
  FlowRig rig({.server = std::string(R"({"version": "2.7.0 ", )") + kGreeting +
                         R"(, "rewards": [{"rewardId": 1, "title": "Gift", "rewards": [{"op": 3, "coin": 7}]}]})"});
  rig.screens.indicator = "busy";
  rig.launchGame();
  rig.run(2);
  EXPECT_THAT(rig.screens.popups(), ElementsAre("suggested update"));
  EXPECT_FALSE(rig.screens.isIndicatorShowing());

  RecordingScreens::closePopups();
  logic().onVersionUpdateLeft();
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 1"));
}

// Error 1 is followed by a retry after 5 seconds, which now meets error 2. That one ends the
// retries: at 10 and 15 seconds nothing more is sent, so 16 seconds see two requests.
TEST(Handshake, OnlyTheDemandForAnUpdateStopsTheRetries) {
  FlowRig rig({.server = "{}"});
  rig.server().setAnswer(kC2SGetServerInfo, R"({"type": 1, "error": 1})");
  rig.launchGame();
  EXPECT_FALSE(rig.screens.isIndicatorShowing());
  rig.server().setAnswer(kC2SGetServerInfo, R"({"type": 1, "error": 2})");
  rig.run(16);
  EXPECT_EQ(rig.server().requests(kC2SGetServerInfo).size(), 2U);
  EXPECT_THAT(rig.screens.popups(), ElementsAre("forced update"));
}

TEST(Handshake, TheOverlayOfPlayIsUsableAndItsVideoPays) {
  FlowRig rig({.server = playOverlay()});
  rig.launchGame();
  EXPECT_FALSE(rig.log().contains("error:"));
  EXPECT_THAT(rig.screens.popups(), ElementsAre("sleigh 5", "reward 1"));

  auto* ads = tav::AdLogicMan::getInstance();
  // The video is loaded while the game runs, so showing it has to wait until it is ready; its pay
  // raises the 200'000 coins by 10'000.
  rig.runUntil([&] { return ads->isRewardedVideoReady(); });
  ads->showAd(tav::AdLocation::kRewardedVideo);
  rig.step();
  EXPECT_EQ(game().coins, 210'000);
}

}  // namespace
}  // namespace test
