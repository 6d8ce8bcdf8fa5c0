/*
 * Runs the Facebook helper against the scripted Java side and follows requests through their
 * queue. One request is handed to Java at a time; a login is put in front where the player is
 * logged out or lacks a permission. Answers arrive as `java` settles, which `takeCalls` and
 * `takeOutcomes` bring about, so code between queueing and taking sees a request still under way.
 * Requests end in success, failure or cancellation, noted in `outcomes` in the order in which they
 * end.
 */
#include <filesystem>

#include "core/thread/Thread.h"
#include "core/util/ClientUtils.h"
#include "platform/desktop/Headless.h"
#include "platform/engine/backend/Image.h"
#include "services/facebook/FBConnectHelper.h"
#include "services/facebook/FBReqQueue.h"
#include "services/facebook/FacebookBridges.h"
#include "tests/services/ServiceTest.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The login that goes out when no particular permissions are asked for, be it a null or an empty
// set.
constexpr char kDefaultLogin[] = "Facebook.login([email, public_profile, user_friends], true)";

class FBConnectTest : public test::ServiceTest {
 protected:
  // Drops the login's own calls, so that a test sees just what it causes itself.
  void logIn() {
    facebook->login(nullptr, true);
    takeCalls();
  }

  /// Notes the outcome of `req` as "name ok", "name failed" or "name cancelled".
  void watch(const std::string& name, FBReq* req) {
    // `this` is registered as the owner of both listeners, whose callbacks write to the fixture.
    req->addEventListener(kEventTypeFBReqSuccess, this, [this, name](WEvent*) { outcomes.push_back(name + " ok"); });
    req->addEventListener(kEventTypeFBReqFailed, this, [this, name](WEvent* event) {
      outcomes.push_back(name + (static_cast<FBReqEvent*>(event)->cancelled ? " cancelled" : " failed"));
    });
  }

  // Settles first, as outcomes come in only then, and leaves the list empty for the next check.
  std::vector<std::string> takeOutcomes() {
    java.settle();
    return std::exchange(outcomes, {});
  }

  FBConnectHelper* facebook = FBConnectHelper::getInstance();
  std::vector<std::string> outcomes;
};

TEST_F(FBConnectTest, StartsLogsInOnceAndLogsOut) {
  java.setReply("FacebookSDK.appInstalled", "true");
  EXPECT_TRUE(FBConnectHelper::initFBSDK("app"));
  EXPECT_TRUE(facebook->isFBAppInstalled());
  facebook->init();

  int logins = 0;
  facebook->login([&] { ++logins; }, {});
  java.settle();
  // The player is logged in by now, so the callback runs at once, without settling, and no second
  // login reaches Java.
  facebook->login([&] { ++logins; }, {});
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(tav_android_fb_connect_getSelfId(), "1000");

  facebook->logout();
  EXPECT_FALSE(facebook->hasLoggedIn());
  EXPECT_THAT(takeCalls(), ElementsAre("FacebookSDK.init(app)", "FacebookSDK.isFBAppInstalled()", "Facebook.init()",
                                       kDefaultLogin, "Facebook.logout()"));
}

TEST_F(FBConnectTest, RunsRequestsInTurnWithALoginWherePermissionsAreLacking) {
  const auto unexpected = [] { ADD_FAILURE(); };
  // A share ends with a null result; anything else would show up as "a result".
  const auto shared = [this](const FBResult* result) { outcomes.emplace_back(result ? "a result" : "shared"); };
  const std::set<std::string> texts = {"b", "a"};
  FBConnectHelper::ShareLinkByDialog link;
  // Each text gets its own value because Java takes them in another order, t1, t2, t3, t0. The
  // game request below likewise swaps its first two texts.
  std::tie(link.text0, link.text1, link.text2, link.text3) = std::tuple("t0", "t1", "t2", "t3");

  facebook->getSelfInfo(
      [this](const FBResult* result) { outcomes.push_back(dynamic_cast<const FBSelfInfoRes&>(*result).name); },
      unexpected);
  facebook->getInvitableFriends(
      [this](const FBResult* result) {
        outcomes.push_back(dynamic_cast<const FBInvitableFriendsRes&>(*result).friends.at(0).name);
      },
      &texts, 5, unexpected);
  facebook->sendGameRequests(
      {"7", "8"}, "A",
      [this](const FBResult* result) {
        outcomes.push_back(*dynamic_cast<const FBSendGameRequestRes&>(*result).recipients.begin());
      },
      3, "B", "C", unexpected);
  facebook->shareByDialog(link, shared, unexpected);
  facebook->shareByGraphApi({"1", "2", "3", "4", "5", "6", "7", "8"}, shared, unexpected);

  // Nothing has settled yet, so the login is out and all five requests are waiting.
  EXPECT_THAT(java.calls(), ElementsAre(kDefaultLogin));
  // The profile and the friends are covered by the first login. Sharing by graph needs
  // `publish_actions`, hence the second login just before it.
  EXPECT_THAT(
      takeCalls(),
      ElementsAre(kDefaultLogin, "Facebook.getSelfInfo()", "Facebook.getInvitableFriends([a, b], 5)",
                  "Facebook.gameRequest([7, 8], B, A, C, 3)", "Facebook.shareLinkByDialog(t1, t2, t3, t0)",
                  "Facebook.login([publish_actions], false)", "Facebook.shareContentByGraph(1, 2, 3, 4, 5, 6, 7, 8)"));
  EXPECT_THAT(takeOutcomes(), ElementsAre("Sandbox Player", "Sandbox Friend", "7", "shared", "shared"));
}

TEST_F(FBConnectTest, ARefusedLoginEndsAllAndARefusedRequestOnlyItself) {
  for (const std::string refusal : {"cancelled", "failed"}) {
    java.setReply("Facebook.refusal", refusal);
    // Starts each refusal logged out, so that the first request has to log in.
    facebook->logout();
    java.fail("Facebook.getSelfInfo");
    // A refused login ends both waiting requests. Once the login works, the profile request is
    // refused on its own and the friends request behind it still succeeds.
    for (const bool loginFails : {true, false}) {
      java.fail("Facebook.login", loginFails);
      watch("self", facebook->getSelfInfo());
      watch("friends", facebook->getInvitableFriends(nullptr, 0));
      EXPECT_THAT(takeOutcomes(), ElementsAre("self " + refusal, "friends " + (loginFails ? refusal : "ok")));
    }
  }
}

TEST_F(FBConnectTest, AnUnusableAnswerFailsItsRequest) {
  // The name has the wrong type, so the answer is delivered but cannot be read. The queue has to
  // move on regardless.
  java.setReply("Facebook.getSelfInfo", R"({"name": []})");
  watch("self", facebook->getSelfInfo());
  watch("friends", facebook->getInvitableFriends(nullptr, 0));
  EXPECT_THAT(takeOutcomes(), ElementsAre("self failed", "friends ok"));
}

TEST_F(FBConnectTest, AListenerMayLogOutAndQueueAgainOnTheMainThread) {
  facebook->getSelfInfo(
      [this](const FBResult*) {
        EXPECT_TRUE(Thread::isInMainThread());
        // Logging out cancels what is waiting, but not the request whose listener is running, nor
        // the one queued after it.
        facebook->logout();
        watch("again", facebook->getSelfInfo());
      },
      [] { ADD_FAILURE() << "a request ends once"; });
  watch("waiting", facebook->getSelfInfo());
  EXPECT_THAT(takeOutcomes(), ElementsAre("waiting cancelled", "again ok"));

  // With no request under way, a stray answer or cancellation must be ignored.
  FBReqQueue::getInstance()->reqResponseSuccess("{}");
  FBReqQueue::getInstance()->reqCancel(false);
  EXPECT_THAT(takeOutcomes(), IsEmpty());
}

TEST_F(FBConnectTest, AnInterruptedShareIsHandedOverAgainAndKeepsItsPicturesUntilItEnds) {
  desktop::installHeadlessBackend();
  logIn();
  std::weak_ptr<const engine::Image> picture;
  {
    // The content dies with this block, so from here on the request alone keeps the picture alive.
    FBConnectHelper::ShareImageByDialog content;
    content.text0 = "look";
    content.images = {{std::make_shared<engine::Image>(engine::Image{1, 1, {engine::Color()}}), "", true},
                      {nullptr, "far"}};
    picture = content.images[0].image;
    watch("share", facebook->shareByDialog(content));
  }
  const std::set<std::string> none;
  // The login overtakes the share that is already with Java. The share is then handed over a
  // second time, which is why its call appears on both sides of the login and its outcome comes
  // last.
  watch("login", facebook->login(&none, false));
  EXPECT_FALSE(picture.expired());

  const std::string file = ClientUtils::getInternalTempDirectory() + "/shareImage0.jpg";
  const std::string share = "Facebook.shareImageByDialog(look, [file " + file + " by the player, url far])";
  EXPECT_THAT(takeCalls("Facebook"), ElementsAre(share, kDefaultLogin, share));
  EXPECT_THAT(takeOutcomes(), ElementsAre("login ok", "share ok"));
  EXPECT_TRUE(std::filesystem::exists(file));
  // The picture is released when the share has ended, while the file written for Java stays.
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace tav
