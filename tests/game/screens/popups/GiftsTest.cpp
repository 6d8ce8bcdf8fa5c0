/*
 * Follows gifts from the server and from the sleigh until the player has taken, refused or left
 * them. A reward popup is answered once: accepting pays, refusing does not, and either way its id
 * is remembered, except that a gift without room stays pending and pays nothing yet. The sleigh
 * drops a gift that opens the lottery popup, where leaving an untaken prize asks first. Most
 * checks compare the coins with kStart plus the amounts due, so a double payment shows up as a
 * wrong sum.
 */
#include "game/flow/LogicMan.h"
#include "game/screens/common/CoinFlight.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/popups/LotteryPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/popups/SantasNode.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "tests/game/screens/popups/PopupRig.h"
#include "tests/support/EarlierRun.h"

namespace {

using test::PopupRig;

// The coins of a player who is launched without an amount; every expected total is counted from
// here.
constexpr int64_t kStart = 200'000;
// The amounts differ so that a total tells what was accepted: 7 for the first alone, 500 for the
// second alone, 507 for both.
constexpr char kTwoGifts[] = R"({"rewards": [
    {"rewardId": 1, "title": "First", "rewards": [{"op": 3, "coin": 7}]},
    {"rewardId": 2, "title": "Second", "rewards": [{"op": 3, "coin": 500}, {"op": 4, "items": [{"itemid": 99, "num": 1}]}]}]})";

/// A gift of coins and an item, and a bag of nine piles that can take no more of it.
constexpr char kItemGift[] = R"({"rewards": [{"rewardId": 3, "title": "An item",
    "rewards": [{"op": 3, "coin": 500}, {"op": 4, "items": [{"itemid": 2, "num": 1}]}]}]})";

// Every pile holds the very item that kItemGift brings, so it is the size of the piles that leaves
// no room, not just the lack of a free slot.
void fillTheBag(PlayerRecord& player) { player.inventory.items.assign(Inventory::kSlotCount, {2, 9999}); }

std::vector<int> pileSizes(const Game& game) {
  std::vector<int> sizes;
  for (const ItemData& pile : game.inventory.items) sizes.push_back(pile.num);
  return sizes;
}

/// The gift was accepted into a full bag: it says so, leaves, and waits.
void acceptWithoutRoom(PopupRig& rig) {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_TRUE(rig.showsText("An item"));
  rig.chooseText("reward.accept");
  EXPECT_TRUE(rig.shows("lottery.noroom"));
  rig.screenshot("reward-no-room");
  // Longer than settle(), because the popup first shows the message and then leaves by itself.
  rig.run(3);
  EXPECT_FALSE(rig.find<RewardPopup>()) << "it is not offered again at once";
  EXPECT_EQ(pileSizes(rig.game()), std::vector<int>(Inventory::kSlotCount, 9999));
  EXPECT_EQ(rig.game().coins, kStart) << "none of it is applied";
  EXPECT_EQ(rig.game().pendingRewards.size(), 1U);
  // The id is recorded only once a gift is answered for good. Were it recorded here, the gift
  // would be lost instead of offered again.
  EXPECT_FALSE(rig.game().excludeRewardIds.contains(3));
}

/// A server whose sleigh drops a lottery of one prize.
test::GameOptions sleighWith(const std::string& prize) {
  // An empty prize leaves out the whole lottery table, not just its rewards. A given prize is the
  // only one, with probability 1, so the draw is certain.
  const std::string lottery =
      prize.empty() ? "" : R"(, "lotteryConfigs": {"0": {"probs": [1], "rewards": [)" + prize + "]}}";
  return {.server = R"({"serverConfig": {"notifications": [{"notifyId": 5, "valid": 1, "notifyTiming": 1}])" + lottery +
                    "}}"};
}

// Waits for the sleigh to fly into reach, taps it, lets the gift drop and taps that, which opens
// the lottery popup.
void catchTheGift(PopupRig& rig) {
  rig.run(3);
  rig.tap(rig.find<engine::MenuItem>(rig.find<SantasNode>()));
  rig.run(2.5);
  rig.choose("gift_icon");
}

void openTheGift(PopupRig& rig) {
  catchTheGift(rig);
  // This is the gift inside the popup, not the one that the sleigh dropped; tapping it reveals the
  // prize.
  rig.choose("gift_icon");
  rig.run(1);
}

TEST(Gifts, ComeOneAfterTheOtherAndADoubleTapAcceptsOnce) {
  PopupRig rig({.server = kTwoGifts});
  rig.launchAs({});
  rig.settle();
  // The gift listed last is offered first. The second tap of the pair may fall where the next
  // gift's button appears, and must not accept that one: the total is 500 more, not 507.
  ASSERT_TRUE(rig.showsText("Second"));
  rig.doubleTapText("reward.accept");
  rig.settle();
  ASSERT_TRUE(rig.showsText("First"));
  rig.chooseText("reward.refuse");
  EXPECT_FALSE(rig.find<RewardPopup>());
  EXPECT_EQ(rig.game().coins, kStart + 500);
}

// Carries only the language; the test builds its own rig because it needs its own server answer.
class GiftAfterAnUpdate : public testing::TestWithParam<const char*> {};

/// A gift over the notice of a new version left the notice's close button showing above it.
TEST_P(GiftAfterAnUpdate, WaitsUntilTheSuggestionIsClosed) {
  PopupRig rig({.server = std::string(R"({"version": "2.7.0 ", "rewards": )") + R"([{"rewardId": 1, "title": "Gift",
      "rewards": [{"op": 3, "coin": 700}]}]})",
                .rig = {.locale = GetParam()}});
  rig.launchAs({});
  rig.settle();
  rig.screenshot(std::string(GetParam()) + "-update-suggested-with-a-gift");
  ASSERT_TRUE(rig.find<VersionUpdatePopup>());
  EXPECT_FALSE(rig.find<RewardPopup>());
  rig.expectLegible("update suggested");

  rig.choose("close_btn");
  // No new launch and no change of scene is needed: closing the notice is enough to bring up the
  // gift that was held back.
  rig.settle();
  EXPECT_FALSE(rig.find<VersionUpdatePopup>());
  ASSERT_TRUE(rig.showsText("Gift"));
  rig.screenshot(std::string(GetParam()) + "-gift-after-the-update");
  rig.chooseText("reward.accept");
  EXPECT_EQ(rig.game().coins, kStart + 700);
}

INSTANTIATE_TEST_SUITE_P(Languages, GiftAfterAnUpdate, testing::Values("en_US", "zh_CN"));

TEST(Gifts, EveryLineOfARewardReadsAboveItsButtons) {
  PopupRig rig({.server = R"({"rewards": [
      {"rewardId": 1, "title": "One line", "rewards": [{"op": 3, "coin": 700}]},
      {"rewardId": 2, "title": "Six lines", "rewards": [{"op": 1, "level": 40}, {"op": 2, "coin": 0},
          {"op": 3, "coin": 123456789012}, {"op": 4, "items": [{"itemid": 1, "num": 1}, {"itemid": 2, "num": 25}]},
          {"op": 9}, {"op": 4, "items": [{"itemid": 4, "num": 300}]}]}]})"});
  rig.launchAs({});
  rig.settle();
  ASSERT_TRUE(rig.showsText("Six lines"));
  rig.screenshot("reward-six-lines");
  rig.expectLegible("six lines");
  // The long gift is listed last and so comes first; refusing it brings up the one with a single
  // line.
  rig.chooseText("reward.refuse");
  ASSERT_TRUE(rig.showsText("One line"));
  rig.expectLegible("one line");
  const float middle = test::Screen::boundsOf(rig.label(tav::localized("reward.addcoin"))).center().y;
  // Fixes the distance from the bottom of the panel to the middle of the line, so a layout that
  // makes room for six lines must not shift a single one.
  EXPECT_FLOAT_EQ(middle - test::Screen::boundsOf(rig.picture("reward_bg")).bottom(), 88) << "where a single line lies";
}

TEST(Gifts, AnUnansweredOneFollowsThePlayerToTheNextScene) {
  PopupRig rig({.server = kTwoGifts});
  rig.launchAs({.machine = 1});
  rig.settle();
  EXPECT_EQ(rig.findAll<RewardPopup>().size(), 1U);
  // Tapped without settling, so the scene changes before the popup has gone. The next scene must
  // then show exactly one popup, and the final 507 = 500 + 7 proves that each gift was paid once.
  rig.tapText(tav::localized("reward.accept"));
  LogicMan::getInstance()->exitSlot();
  rig.settle();
  EXPECT_EQ(rig.findAll<RewardPopup>().size(), 1U);
  rig.chooseText("reward.accept");
  EXPECT_EQ(rig.game().coins, kStart + 507);
}

TEST(Gifts, OneThatFindsNoRoomWaitsUntilTheMapShowsWithRoomAndIsGivenOnce) {
  PopupRig rig({.server = kItemGift});
  rig.launchAs({.edit = fillTheBag});
  rig.settle();
  acceptWithoutRoom(rig);
  // Entering the map is what makes the game offer a pending gift again, but only if it would now
  // fit.
  LogicMan::getInstance()->enterMap(1);
  rig.settle();
  EXPECT_FALSE(rig.find<RewardPopup>()) << "the bag is still full";

  // Takes one item from a single pile, 9,999 - 1 = 9,998, which leaves room for exactly the one in
  // the gift. Accepting it fills the pile again, so all sizes are back at 9,999.
  rig.game().inventory.use(4);
  LogicMan::getInstance()->enterMap(1);
  rig.settle();
  ASSERT_EQ(rig.findAll<RewardPopup>().size(), 1U);
  rig.doubleTapText("reward.accept");
  EXPECT_FALSE(rig.find<RewardPopup>());
  EXPECT_EQ(pileSizes(rig.game()), std::vector<int>(Inventory::kSlotCount, 9999));
  EXPECT_EQ(rig.game().coins, kStart + 500);
  EXPECT_TRUE(rig.game().excludeRewardIds.contains(3));
  // One more visit to the map, to prove that an accepted gift does not return.
  LogicMan::getInstance()->enterMap(1);
  rig.settle();
  EXPECT_FALSE(rig.find<RewardPopup>());
}

TEST(Gifts, OneThatFoundNoRoomIsOfferedAgainAtTheNextStartAndRefusingDropsIt) {
  test::earlierRun([] {
    PopupRig rig({.server = kItemGift});
    rig.launchAs({.edit = fillTheBag});
    rig.settle();
    acceptWithoutRoom(rig);
    rig.enterBackground();
  });
  PopupRig rig({.server = kItemGift});
  // Starts from what the earlier run kept, while the server sends the same gift again; still it
  // must be offered, as it was never answered for good.
  rig.launchGame();
  rig.settle();
  ASSERT_TRUE(rig.showsText("An item"));
  rig.chooseText("reward.refuse");
  EXPECT_FALSE(rig.find<RewardPopup>());
  // Refusing settles the gift as accepting does: its id is excluded and nothing stays pending, but
  // no coins are added.
  EXPECT_TRUE(rig.game().excludeRewardIds.contains(3));
  EXPECT_TRUE(rig.game().pendingRewards.empty());
  EXPECT_EQ(rig.game().coins, kStart);
}

TEST(Gifts, ARewardedVideoPays) {
  PopupRig rig({.server = test::playOverlay()});
  // Marks gift 1 as already answered, so that its popup does not stand in the way of the button.
  rig.launchAs({.edit = [](PlayerRecord& player) { player.excludeRewardIds = {1}; }});
  rig.runUntil([&] { return rig.showsPicture("menu_freecoin"); });
  rig.choose("menu_freecoin");
  rig.doubleTapText("freecoinconfirmpopup.confirm");
  // The double tap must pay once: 10,000, not 20,000.
  EXPECT_EQ(rig.game().coins, kStart + 10'000);
}

/// The gift's title and the news from the server that ./play starts, as a player of the locale reads them.
struct ServerTexts {
  const char* locale;
  const char* gift;
  std::vector<std::string> news;
};

class LocalServerTexts : public testing::TestWithParam<ServerTexts> {};

TEST_P(LocalServerTexts, AreInThePlayersLanguage) {
  const ServerTexts& texts = GetParam();
  PopupRig rig({.server = test::playOverlay(), .rig = {.locale = texts.locale}});
  rig.launchAs({.edit = [](PlayerRecord& player) { player.latestNewsDate.clear(); }});
  rig.settle();
  rig.screenshot(std::string("gift-") + texts.locale);
  EXPECT_TRUE(rig.showsText(texts.gift));
  rig.chooseText("reward.accept");
  while (rig.find<tav::ModalLayer>()) rig.choose("close_btn");

  // Pressed only when no modal layer is left, so the texts found next belong to the news that this
  // button opens.
  rig.choose("news_btn");
  rig.screenshot(std::string("news-") + texts.locale);
  for (const std::string& item : texts.news) EXPECT_TRUE(rig.showsText(item)) << item;
}

// The last argument names each case after its locale instead of its index, so a failure tells the
// language at once.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalServerTexts,
    testing::Values(
        ServerTexts{"en_US",
                    "Welcome gift",
                    {"The gift sleigh flies over the map once a day. Tap it, and open what it drops!",
                     "Fish food on the reels feeds your tank. Add more fish, and collect their coins every hour.",
                     "Welcome! Level up to open machine after machine on three maps, each with its bonus game."}},
        ServerTexts{"zh_CN",
                    "欢迎礼物",
                    {"礼物雪橇每天飞过地图一次。点一下它，打开它掉下的礼物！",
                     "转轮上的鱼食会喂给鱼缸里的小鱼。放入更多小鱼，每小时收取它们的金币。",
                     "欢迎！升级即可在三张地图上逐台开启机台，每台都有奖励游戏。"}}),
    [](const auto& info) { return std::string(info.param.locale); });

TEST(Lottery, CoinsAreTakenOnceAndLeavingWithoutThemAsksFirst) {
  PopupRig rig(sleighWith(R"({"type": 1, "param1": 4200})"));
  rig.launchAs({});
  openTheGift(rig);
  EXPECT_FALSE(rig.find<SantasNode>());
  // The first close only asks, as the coins are untaken. The second closes the question and leaves
  // the lottery open, so the prize can still be taken.
  rig.choose("close_btn");
  ASSERT_TRUE(rig.shows("lottery.closehint"));
  rig.choose("close_btn");

  rig.doubleTapText("lottery.take");
  EXPECT_EQ(rig.game().coins, kStart + 4200);
  // With the prize taken, the same button now closes without a question.
  rig.choose("close_btn");
  EXPECT_FALSE(rig.find<LotteryPopup>());
}

TEST(Lottery, AnItemThatFindsNoRoomStaysUnclaimed) {
  PopupRig rig(sleighWith(R"({"type": 2, "param1": 3, "param2": 1})"));
  // Here each slot holds a different item from the prize, in piles of one, so it is the lack of a
  // free slot that leaves no room.
  rig.launchAs({.edit = [](PlayerRecord& player) { player.inventory.items.assign(Inventory::kSlotCount, {1, 1}); }});
  openTheGift(rig);
  rig.chooseText("lottery.take");
  EXPECT_FALSE(rig.shows("lottery.taken"));
  // An unclaimed prize still counts as untaken, so leaving needs the confirmation.
  rig.choose("close_btn");
  rig.chooseText("popup.ok");
  EXPECT_FALSE(rig.find<LotteryPopup>());
}

TEST(Lottery, AnOfferIsBoughtOnce) {
  PopupRig rig(sleighWith(R"({"type": 3, "param3": "tav.slots.goldpile06_discount"})"));
  rig.launchAs({});
  openTheGift(rig);
  rig.tapText("$24.99");
  rig.awaitPurchase();
  // The button now has the caption of a finished purchase; tapping it again must not buy a second
  // time, so the 4,500,000 coins are added once.
  rig.chooseText("lottery.purchased");
  EXPECT_EQ(rig.game().coins, kStart + 4'500'000);
}

TEST(Lottery, AMissingOneOffersNoGiftAndCanBeClosed) {
  PopupRig rig(sleighWith(""));
  rig.launchAs({});
  // Stops at catchTheGift(), because without a lottery the popup has no gift inside to open.
  catchTheGift(rig);
  EXPECT_FALSE(rig.showsPicture("gift_icon"));
  rig.choose("close_btn");
  EXPECT_FALSE(rig.find<LotteryPopup>());
}

TEST(Lottery, TheSleighAndTheCoinsFlyBeneathAnOpenPopupAndTheSleighTakesNoTapThroughIt) {
  PopupRig rig(sleighWith(""));
  rig.launchAs({});
  rig.run(3);
  // The pointer is kept through both rounds, so the sleigh has to stay in flight until the end of
  // the test.
  const engine::Node* sleigh = rig.find<engine::MenuItem>(rig.find<SantasNode>());
  // The map opens its level-up, its news and its chests on its own layer, others on the scene.
  for (engine::Node* parent :
       {static_cast<engine::Node*>(rig.find<MapScene>()), static_cast<engine::Node*>(rig.scene())}) {
    const engine::Node* popup = SettingPopup::open(parent);
    rig.settle();
    // The timed bonus sends its coins over the map's layer; one that sets off while a popup is open stays beneath it.
    CoinFlight{.picture = "ui/fish/fish_food.png", .count = 1, .source = {{100, 100}, {1, 1}}, .target = {4, 460}}
        .launch(rig.find<MapScene>());
    rig.step();
    // The nodes come in drawing order, so a lower index means drawn earlier and therefore beneath.
    const std::vector<engine::Node*> drawn = test::Screen::visibleNodes(nullptr);
    const auto orderOf = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_LT(orderOf(sleigh), orderOf(popup)) << "drawn beneath the popup";
    ASSERT_NE(rig.picture("ui/fish/fish_food.png", rig.find<MapScene>()), nullptr);
    EXPECT_LT(orderOf(rig.picture("ui/fish/fish_food.png", rig.find<MapScene>())), orderOf(popup)) << "a coin";
    rig.screenshot("sleigh-beneath-a-popup");
    // Aimed at the sleigh while the popup covers it. The wait is the one that catchTheGift()
    // allows for the drop, so a missing gift means that the tap was not taken, not that the check
    // came too early.
    rig.tap(sleigh);
    rig.run(2.5);
    EXPECT_FALSE(rig.showsPicture("gift_icon"));
    rig.choose("close_btn");
  }
  // The same sleigh can be caught once nothing covers it, which shows that the popups alone had
  // kept the taps from it.
  catchTheGift(rig);
  EXPECT_TRUE(rig.find<LotteryPopup>());
}

TEST(Lottery, TheSleighLeavesAfterSixPasses) {
  PopupRig rig(sleighWith(""));
  rig.launchAs({});
  rig.waitFor<SantasNode>();
  // Six passes of 10 seconds with five pauses of 2 between them make 70. The limit of 100 lies
  // well above that, so a sleigh that stays too long fails on the time.
  EXPECT_NEAR(rig.runUntil([&] { return !rig.find<SantasNode>(); }, 100), 6 * 10 + 5 * 2, 0.5);
}

}  // namespace
