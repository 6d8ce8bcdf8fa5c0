/*
 * Opens the popups one after another in two languages, saves a picture of each and checks that its
 * texts are legible and hold no unfilled format. The helpers build on one another: see() inspects,
 * look() settles first, lookAndClose() also demands that nothing modal is left, and visit() opens
 * the popup as well. The long test keeps one rig throughout, so each popup has to be gone before
 * the next is opened. A second fixture repeats the out-of-money popup with a server that offers
 * nothing.
 */
#include "core/util/Format.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/popups/ChestRoulettePopup.h"
#include "game/screens/popups/FishInfoPopup.h"
#include "game/screens/popups/FishPopup.h"
#include "game/screens/popups/FreeCoinsConfirmPopup.h"
#include "game/screens/popups/GuidePopup.h"
#include "game/screens/popups/InventoryPopup.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/popups/LotteryPopup.h"
#include "game/screens/popups/MenuPopup.h"
#include "game/screens/popups/NewsPopup.h"
#include "game/screens/popups/NotificationPopups.h"
#include "game/screens/popups/OutOfMoneyPopup.h"
#include "game/screens/popups/PayTablePopup.h"
#include "game/screens/popups/PurchaseNoticePopup.h"
#include "game/screens/popups/PurchasePlatformPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/popups/UseItemPopup.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/widget/NineSliceSprite.h"
#include "tests/game/screens/popups/PopupRig.h"

namespace {

constexpr char kLongText[] =
    "A very long message from the server, which goes on and on about the many wonderful "
    "things that await the player this week, and has to fit all the same.";

// Chosen to fill the popups: a fish price and a coin reward of twelve digits, and a gift that
// mixes several kinds of reward. Lottery 0 holds a product on offer and lottery 1 an item, each as
// the sole prize, so the draw has just one outcome.
constexpr char kServer[] = R"({
  "messages": [{"type": 26, "enableAdAtLevel": 1, "rewardedVideoReward": 250000}],
  "serverConfig": {
    "notifications": [{"notifyId": 1, "valid": 1, "displayMsg": "Every pack holds a quarter more!"}],
    "discountPercents": {"1": 200},
    "extraFishConfigs": {"8": {"unlockCoin": 123456789000}},
    "lotteryConfigs": {"0": {"probs": [1], "rewards": [{"type": 3, "param3": "tav.slots.goldpile07_discount"}]},
                       "1": {"probs": [1], "rewards": [{"type": 2, "param1": 3, "param2": 12}]}}},
  "rewards": [{"rewardId": 1, "title": "A present for our most loyal player", "rewards": [
    {"op": 1, "level": 40}, {"op": 2, "coin": 0}, {"op": 3, "coin": 123456789012},
    {"op": 4, "items": [{"itemid": 1, "num": 1}, {"itemid": 2, "num": 25}, {"itemid": 4, "num": 300}]}]}]})";

/// Opens every popup, crowded with long texts and large amounts. The rig fails on any missing picture or text.
class PopupGallery : public testing::TestWithParam<const char*> {
 protected:
  void look(const std::string& name) {
    rig.settle();
    see(name);
  }

  // Doesn't wait, unlike look(), and so suits a state that must be caught as soon as it appears.
  void see(const std::string& name) {
    // The language is part of the name, so the two runs of a test don't overwrite each other's
    // pictures.
    rig.screenshot("popup-" + std::string(GetParam()) + "-" + name);
    rig.expectLegible(name);
    for (const std::string& text : rig.texts()) {
      // Matches leftovers such as %d, %02d or %lld, but not a plain "100%".
      EXPECT_THAT(text, testing::Not(testing::ContainsRegex("%[0-9l]*[ds]"))) << name << " shows a raw format";
    }
  }

  /// No popup may trap the player.
  void lookAndClose(const std::string& name) {
    look(name);
    rig.choose("close_btn");
    // Looks for any modal layer, not just the popup under test, so one left beneath it fails the
    // check too.
    EXPECT_FALSE(rig.find<tav::ModalLayer>()) << name;
  }

  // Works for popups whose open() takes all they need. Those that are filled by a setter
  // afterwards are opened by hand and then passed to lookAndClose().
  template <class Shown, class... Args>
  void visit(const std::string& name, Args&&... args) {
    Shown::open(rig.scene(), std::forward<Args>(args)...);
    lookAndClose(name);
  }

  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already
  // choose the language here.
  test::PopupRig rig{{.server = kServer, .rig = {.locale = GetParam()}}};
};

TEST_P(PopupGallery, EveryPopupIsCompleteAndCanBeClosed) {
  rig.launchAs({.level = 30, .coins = 98'765'432'100, .machine = 3});
  // The gift from the server opens without a tap and has to be answered before other popups are
  // visited.
  look("reward");
  rig.chooseText("reward.accept");
  // Gives the player fish 2 as of now, so the fish popup is seen both for an owned fish and, with
  // fish 8, for a locked one.
  rig.game().extraFish[2] = rig.game().serverTime();

  visit<MenuPopup>("menu");
  visit<SettingPopup>("settings");
  visit<OutOfMoneyPopup>("out-of-money");
  visit<PurchasePlatformPopup>("platforms");
  visit<FreeCoinsConfirmPopup>("free-coins");
  visit<VersionUpdatePopup>("update", false);
  visit<LevelUpPopup>("level-up", false, 9, 40);
  visit<LevelUpPopup>("level-up-machine-opened", true, 39, 40);
  visit<InventoryPopup>("inventory");
  UseItemPopup::open(rig.scene())->setInventoryItem(2);
  lookAndClose("item");
  UseItemHintPopup::open(rig.scene())->setData(0, tav::localized("usehintpopup.replace"), true);
  lookAndClose("item-hint");
  visit<FishPopup>("fish");
  FishInfoPopup::open(rig.scene())->setFishId(2);
  lookAndClose("fish-open");
  FishInfoPopup::open(rig.scene())->setFishId(8);
  lookAndClose("fish-locked");

  // One message serves four visits. It has no title for the first two and gains one before the
  // discount, so the last visit shows the plain notice with a title.
  NotificationConfig message{.displayMsg = kLongText, .displayButton = "Take me there"};
  visit<NotificationPopup>("notice", message);
  visit<NewYearNotifyPopup>("new-year", message);
  message.displayTitle = "Weekend party";
  message.displayMsg = "Your first pack of coins counts double!";
  visit<DiscountNotifPopup>("discount", message);
  visit<NotificationPopup>("notice-titled", message);

  LogicMan::getInstance()->chooseAndOpenShop();
  look("shop-1");
  rig.choose("shop_right_btn");
  look("shop-2");
  rig.chooseText("shop.buy");
  // The success text is looked at the moment it shows. The popup is closed only after
  // awaitPurchase() has seen the busy indicator go.
  rig.runUntil([&] { return rig.shows("purchase.success"); });
  see("bought");
  rig.awaitPurchase();
  rig.choose("close_btn");
  visit<PurchaseNoticePopup>("purchase-kept");
  // Coins arrive with an empty product, whereas the package below carries an item and its
  // quantity; the popup must word both.
  visit<PurchaseNoticePopup>("purchase-delivered-coins", PurchaseNoticePopup::Goods{{}, 123'456'789'012});
  PurchaseNoticePopup::Goods package;
  package.product.type = tav::ShopProduct::kItemPackage;
  package.product.itemId = 2;
  package.product.quantity = 25;
  visit<PurchaseNoticePopup>("purchase-delivered-items", package);

  PayTablePopup::open(rig.scene());
  look("pays-1");
  // A swipe of 190 units to the left turns to the second page.
  rig.drag({250, 240}, {60, 240});
  lookAndClose("pays-2");

  GuidePopup::open(rig.scene());
  // Next is tapped on the sixth page too, and must leave the guide open, since it is looked at and
  // closed after the loop.
  for (int page = 1; page <= 6; ++page) {
    look(tav::formatText("guide-%d", page));
    EXPECT_TRUE(rig.shows(tav::formatText("guide_msg_%02d", page)));
    rig.choose("next_btn");
  }
  lookAndClose("guide-6");

  for (const int lottery : {0, 1}) {
    LotteryPopup::open(rig.scene(), lottery);
    look("lottery-closed");
    rig.choose("gift_icon");
    rig.run(1);
    look(tav::formatText("lottery-%d", lottery));
    // The prize has not been taken, so closing asks first; the question is looked at as well and
    // then confirmed.
    rig.choose("close_btn");
    look(tav::formatText("lottery-%d-leaving", lottery));
    rig.chooseText("popup.ok");
  }

  for (const auto kind : {ChestRoulettePopup::kChest, ChestRoulettePopup::kMeteor}) {
    ChestRoulettePopup* wheel = ChestRoulettePopup::open(rig.scene(), kind);
    look(kind == ChestRoulettePopup::kChest ? "chest" : "meteor");
    // Removed directly instead of through a button, so only the look of the wheel is checked here.
    wheel->removeFromParent();
  }

  // The question that the system asks wears the popups' frame and buttons too, the quieter one to stay.
  rig.java().setReply("Dialog.button", "");
  rig.pressBack();
  rig.runUntil([&] { return rig.shows("quitdialog.content"); }, 2);
  see("quit");
  // The question hangs on the director's overlay, not on the scene, so the search has to start
  // there.
  EXPECT_EQ(rig.findAll<engine::NineSliceSprite>(engine::Director::getInstance()->overlay()).size(), 3U)
      << "the frame and the two buttons";
  rig.chooseText("quitdialog.cancel");
  EXPECT_FALSE(rig.shows("quitdialog.content"));
}

TEST_P(PopupGallery, LongNewsStartsAtItsFirstItemAndScrollsToItsLast) {
  rig.launchAs({});
  rig.settle();
  // The shared server answer brings a gift here too, which has to go before the news is opened.
  rig.chooseText("reward.refuse");
  // Added from the newest day to the oldest, the order in which the popup is expected to list
  // them. The reference is used only before the next emplace_back, which may move the elements.
  for (int day = 9; day > 0; --day) {
    News& news = ConfigMan::getInstance()->news.emplace_back();
    news.date = tav::formatText("2030-1-%d", day);
    news.text = kLongText;
  }
  NewsPopup::open(rig.scene());
  look("news");
  // Checking that the last item is out of sight also proves that the list is longer than its
  // window; otherwise the swipes would show nothing.
  EXPECT_TRUE(rig.showsText("2030-1-9") && !rig.showsText("2030-1-1"));
  for (int swipe = 0; swipe < 5; ++swipe) rig.drag({160, 100}, {160, 330});
  EXPECT_TRUE(rig.showsText("2030-1-1") && !rig.showsText("2030-1-9"));
}

/// What a player meets when the server offers nothing special.
class PlainPopupGallery : public testing::TestWithParam<const char*> {
 protected:
  // The empty answer configures no discount, which brings out the normal message instead of the
  // offer.
  test::PopupRig rig{{.server = "{}", .rig = {.locale = GetParam()}}};
};

TEST_P(PlainPopupGallery, OutOfCoinsWithoutADiscountReads) {
  rig.launchAs({.coins = 0, .machine = 1});
  rig.settle();
  OutOfMoneyPopup::open(rig.scene());
  rig.settle();
  const std::string state = std::string("popup-") + GetParam() + "-out-of-money-plain";
  rig.screenshot(state);
  rig.expectLegible(state);
  EXPECT_TRUE(rig.shows("nocoin.normal_msg"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PlainPopupGallery, testing::Values("en_US", "zh_CN"));

INSTANTIATE_TEST_SUITE_P(Languages, PopupGallery, testing::Values("en_US", "zh_CN"));

}  // namespace
