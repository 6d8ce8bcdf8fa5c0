/*
 * Launches the game against a canned server answer and follows its rewards from the request,
 * through the popups, to the player's coins and the list of excluded ids. An id joins that list
 * once its reward is accepted or refused, and the list is sent with the next request. showReward
 * brings up the last pending reward, and closePopup calls it again for the one before.
 */
#include "tests/game/flow/FlowRig.h"
#include "tests/support/EarlierRun.h"

namespace test {
namespace {

constexpr char kGifts[] = R"({"rewards": [
    {"rewardId": 5, "rewards": [{"op": 3, "coin": 5}]},
    {"rewardId": 6, "rewards": [{"op": 3, "coin": 60}]},
    {"rewardId": 7, "rewards": [{"op": 3, "coin": 700}]}]})";

/// What a reward popup does when it has slid out.
void closePopup() {
  RecordingScreens::closePopups();
  logic().showReward();
}

TEST(Rewards, ComeOneAtATimeFromTheLastAndCountOnceAnswered) {
  FlowRig rig({.server = kGifts});
  rig.launchAs({.coins = 0, .edit = [](PlayerRecord& player) { player.excludeRewardIds = {4, 5}; }});
  EXPECT_EQ(rig.server().requests(kC2SGetReward).at(0)["excludeRewardIds"], json("[4, 5]"));
  // Launching has already put up reward 7, so this call must not add a second popup.
  logic().showReward();
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 7"));
  // Id 4 is dropped because the server does not offer it; 5 is still offered and stays.
  EXPECT_THAT(game().excludeRewardIds, ElementsAre(5));

  logic().acceptReward(7);
  logic().acceptReward(7);
  closePopup();
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 6"));
  logic().refuseReward(6);
  logic().acceptReward(6);
  closePopup();
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
  // The second acceptReward(7) pays nothing, and neither does accepting 6 after refusing it, so 0
  // + 700 = 700.
  EXPECT_EQ(game().coins, 700);
  EXPECT_THAT(game().excludeRewardIds, ElementsAre(5, 6, 7));
}

TEST(Rewards, RepeatedAndReceivedOnesInAnAnswerAreLeftOut) {
  FlowRig rig({.server = "{}"});
  rig.server().setAnswer(kC2SGetReward, R"({"type": 5, "rewardData": {"rewardIds": [5, 6],
      "rewardRecords": [{"rewardId": 6}, {"rewardId": 6}, {"rewardId": 5}]}})");
  rig.launchAs({.edit = [](PlayerRecord& player) { player.excludeRewardIds = {5}; }});
  EXPECT_EQ(game().pendingRewards.size(), 1U);
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 6"));
}

TEST(Rewards, AnUnansweredOneFollowsThePlayerToTheNextScene) {
  FlowRig rig({.server = kGifts});
  rig.launchGame();
  logic().enterMap(2);
  logic().enterSlot(1);
  logic().showReward();
  rig.step();
  EXPECT_EQ(rig.screens.scene(), "slot");
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 7"));
}

TEST(Rewards, AnUnansweredOneSurvivesClosingTheApp) {
  earlierRun([] {
    FlowRig rig({.server = kGifts});
    rig.launchGame();
    logic().acceptReward(7);
    closePopup();
    rig.enterBackground();
  });
  FlowRig rig({.server = kGifts});
  rig.launchGame();
  // A new player starts with 200,000 coins, and the 700 saved by the earlier run come on top.
  EXPECT_EQ(game().coins, 200'700);
  EXPECT_THAT(rig.screens.popups(), ElementsAre("reward 6"));
}

}  // namespace
}  // namespace test
