/*
 * Drives the coin shop through a rig that plays the game against a local server with a scripted
 * catalogue. A test hands the server its products as JSON, launches the game, taps through the
 * popups by picture or text, and then compares the balance with kStart plus the quantities bought.
 * The purchase must be awaited before the balance is read, since it completes after the tap. Other
 * tests cover offers that double a pack, purchases made offline and delivered at the next start,
 * and the popup that chooses between payment platforms.
 */
#include "core/app/PlatformIds.h"
#include "core/stream/Processor.h"
#include "core/stream/ProtocolCoder.h"
#include "core/util/Format.h"
#include "game/flow/messages/MessageTypes.h"
#include "game/screens/popups/OutOfMoneyPopup.h"
#include "game/screens/popups/PurchaseNoticePopup.h"
#include "game/screens/popups/PurchasePlatformPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/popups/ShopPopup.h"
#include "services/shop/ShopMan.h"
#include "services/shop/mol/MOLPointsWalletShopMan.h"
#include "tests/game/screens/popups/PopupRig.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/Pump.h"
#include "tools/server/LocalServer.h"

namespace {

using test::PopupRig;

// The balance that the expectations count from, in hundredths of a coin like the product
// quantities: 200'000 is 2000 coins.
constexpr int64_t kStart = 200'000;

/// Two pages: six packs of coins whose best value is on the third row, then a package of five items of kind 1.
std::string twoPages() {
  // A pack ends in a comma, so the product without one has to stay last for the array to be valid
  // JSON.
  const auto pack = [](const char* id, int hundredths, const char* price, bool best) {
    return tav::formatText(R"({"productId": "%s", "skuType": "inapp", "quantity": %d, "price": "%s",
        "currency": "USD", "showInShop": 1, "bestValue": %d},)",
                           id, hundredths, price, best ? 1 : 0);
  };
  return R"({"messages": [{"type": 8, "products": [)" + pack("pack1", 110'000, "$1.99", false) +
         pack("pack2", 300'000, "$4.99", false) + pack("pack7", 10'000'000, "$99.99", true) +
         pack("pack3", 650'000, "$9.99", false) + pack("pack4", 1'500'000, "$19.99", false) +
         pack("pack6", 4'500'000, "$49.99", false) +
         R"({"productId": "items", "skuType": "inapp", "type": 1, "itemId": 1, "quantity": 5, "price": "$2.99",
        "currency": "USD", "showInShop": 1}]}]})";
}

TEST(Shop, SellsCoinsAndItemsOncePerDoubleTap) {
  PopupRig rig({.server = twoPages()});
  rig.launchAs({});
  rig.choose("shop_btn");
  // Two taps must buy a single pack: a second purchase would leave 20'000'000 above kStart instead
  // of 10'000'000.
  rig.doubleTapText("shop.buy");
  rig.awaitPurchase();
  EXPECT_EQ(rig.game().coins, kStart + 10'000'000) << "the best value is chosen at first";

  rig.tapText("USD $1.99");
  rig.chooseText("shop.buy");
  rig.awaitPurchase();
  EXPECT_EQ(rig.game().coins, kStart + 10'110'000);

  rig.choose("shop_right_btn");
  // The second page is the last, so the arrow to the right disappears.
  EXPECT_FALSE(rig.showsPicture("shop_right_btn"));
  rig.chooseText("shop.buy");
  rig.awaitPurchase();
  // The package holds five items; the sixth is one that the player had before the purchase.
  EXPECT_EQ(rig.game().inventory.items[1].num, 6);
  rig.choose("close_btn");
  EXPECT_FALSE(rig.find<ShopPopup>());
}

TEST(Shop, ListsOnlyWhatItCanShowAndBuysTheProductOnTheRowWhateverCatalogueArrives) {
  const auto catalogue = [](const std::string& products) { return R"({"type": 8, "products": [)" + products + "]}"; };
  // This product lacks showInShop and the next names an item that the game does not know. Their
  // prices occur nowhere else, so looking for "$7" and "$8" tells whether either got a row.
  const std::string hidden = R"({"productId": "hidden", "quantity": 1, "price": "$7"})";
  const std::string unknownItem = R"({"productId": "gone", "type": 1, "itemId": 99, "price": "$8", "showInShop": 1})";
  const std::string small =
      R"({"productId": "small", "skuType": "inapp", "quantity": 500, "price": "$1", "showInShop": 1})";
  const std::string large =
      R"({"productId": "large", "skuType": "inapp", "quantity": 900, "price": "$2", "showInShop": 1})";

  PopupRig rig(
      {.server = R"({"messages": [)" + catalogue(hidden + "," + unknownItem + "," + small + "," + large) + "]}"});
  rig.launchAs({});
  rig.choose("shop_btn");
  EXPECT_FALSE(rig.showsText("$7") || rig.showsText("$8"));
  rig.tapText("$2");

  // The same two packs arrive in reverse order after the second row was chosen. An index kept from
  // the old catalogue would now mean the small pack and bring 500; the purchase must still bring
  // the 900 of the large one.
  const auto message = tav::JsonProtocolCoder::getDefaultInstance()->decode(catalogue(large + "," + small));
  tav::Processor::getProcessor(8)->process(message.get());
  rig.chooseText("shop.buy");
  rig.awaitPurchase();
  EXPECT_EQ(rig.game().coins, kStart + 900);
}

/// A shop of two packs of coins, 500 and the best value 900, while `offer` doubles them.
test::GameOptions packsOnOffer(const std::string& offer, const char* locale = "en_US") {
  const std::string small = R"({"productId": "small", "skuType": "inapp", "quantity": 50000, "originQuantity": 50000,
      "price": "$1", "showInShop": 1})";
  const std::string large = R"({"productId": "large", "skuType": "inapp", "quantity": 90000, "originQuantity": 90000,
      "price": "$2", "showInShop": 1, "bestValue": 1})";
  return {.server = R"({"messages": [{"type": 8, "products": [)" + small + "," + large + R"(]}],
      "serverConfig": {"notifications": [)" +
                    offer + R"(], "discountPercents": {"0": 200, "3": 200}}})",
          .rig = {.locale = locale}};
}

class OpenShop : public testing::TestWithParam<const char*> {};

TEST_P(OpenShop, ShowsOnEveryRowWhatItsPurchaseBringsAndChoosesTheBestValueFirst) {
  PopupRig rig(packsOnOffer(R"({"notifyId": 0, "valid": 1})", GetParam()));
  rig.launchAs({});
  rig.choose("shop_btn");

  // The first purchase of coins counts double, and ends the offer.
  const struct {
    // Texts that must be on show before the purchase. The third, where there is one, is the badge
    // of the offer, and the check on the size below relies on that.
    std::vector<std::string> rows;
    int64_t coins;
  } purchases[] = {
      {{"1000", "1800", "×2"}, kStart + 180'000},
      {{"500", "900"}, kStart + 270'000},
  };
  for (const auto& purchase : purchases) {
    SCOPED_TRACE(purchase.coins);
    rig.screenshot(tav::formatText("shop-%s-%d-bought", GetParam(), &purchase - purchases));
    for (const std::string& text : purchase.rows) EXPECT_TRUE(rig.showsText(text)) << text;
    EXPECT_EQ(rig.showsText("×2"), purchase.rows.size() == 3);
    rig.chooseText("shop.buy");
    rig.awaitPurchase();
    EXPECT_EQ(rig.game().coins, purchase.coins);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OpenShop, testing::Values("en_US", "zh_CN"));

TEST(Shop, AnOfferThatEndsWhileTheShopIsOpenLeavesItsRowsAtOnce) {
  // The rig's clocks start at noon on 15 January 2030; the offer ends a minute later.
  PopupRig rig(packsOnOffer(R"({"notifyId": 3, "valid": 1, "notifyEndTime": 1894708860})"));
  rig.launchAs({});
  rig.choose("shop_btn");
  EXPECT_TRUE(rig.showsText("1800") && rig.showsText("×2"));

  // Ninety seconds carry the clock past the end of the offer while the popup stays open, so the
  // open shop has to refresh its own rows.
  rig.run(90);
  ASSERT_TRUE(rig.find<ShopPopup>());
  EXPECT_TRUE(rig.showsText("900"));
  EXPECT_FALSE(rig.showsText("1800") || rig.showsText("×2"));
  rig.chooseText("shop.buy");
  rig.awaitPurchase();
  EXPECT_EQ(rig.game().coins, kStart + 90'000);
}

TEST(Shop, APlayerWhoRunsOutOfCoinsBuysSomeAndSpinsOn) {
  PopupRig rig;
  // Without coins the first spin cannot be paid, which brings up the popup whose button leads to
  // the shop.
  rig.launchAs({.coins = 0, .machine = 1});
  rig.tap(rig.kSpinButton);
  rig.settle();
  ASSERT_TRUE(rig.find<OutOfMoneyPopup>());
  rig.chooseText("nocoin.buy");
  rig.chooseText("shop.buy");
  rig.awaitPurchase();
  rig.choose("close_btn");
  rig.spin();
}

TEST(Shop, APurchaseKeptOfflineComesAtTheNextStartWithANoticeOfItsCoinsBeforeTheGift) {
  test::earlierRun([] {
    PopupRig rig({});
    rig.launchAs({});
    rig.choose("shop_btn");
    rig.chooseText("shop.buy");
    // With no delivery to wait for, the waiting indicator must be gone and the player is told that
    // the purchase is kept, not that it failed.
    EXPECT_FALSE(tav::IndicatorLayer::isShowing());
    EXPECT_TRUE(rig.find<PurchaseNoticePopup>());
    EXPECT_TRUE(rig.shows("purchase.kept.msg"));
    EXPECT_FALSE(rig.shows("purchase.fail"));
    rig.chooseText("popup.ok");
    EXPECT_FALSE(rig.find<PurchaseNoticePopup>());
    rig.enterBackground();
  });
  PopupRig rig({.server = R"({"rewards": [{"rewardId": 1, "rewards": [{"op": 3, "coin": 5000}]}]})"});
  // The gift comes after the delivery.
  rig.server().setFault(kC2SGetReward, server::Fault::kSilence);
  // The silenced request gets no answer, so the rig must not wait for HTTP until the notice has
  // appeared.
  rig.setWaitsForHttp(false);
  // Starts from what the earlier run left behind, where launchAs would set up a player of its own.
  rig.launchGame();
  test::pumpUntil([&] { return rig.find<PurchaseNoticePopup>(); });
  rig.setWaitsForHttp(true);
  rig.server().setFault(kC2SGetReward, server::Fault::kNone);
  rig.settle();
  // The pack's 10'000'000 hundredths are the 100000 coins that the notice names. The gift's 5000
  // are not in the balance yet, as its popup waits for the notice to close.
  EXPECT_EQ(rig.game().coins, kStart + 10'000'000);
  EXPECT_TRUE(rig.shows("purchase.delivered.msg"));
  EXPECT_TRUE(rig.showsText("100000"));
  EXPECT_FALSE(rig.find<RewardPopup>());
  rig.chooseText("popup.ok");
  EXPECT_FALSE(rig.find<PurchaseNoticePopup>());
  EXPECT_TRUE(rig.find<RewardPopup>());
}

TEST(Shop, ThePlatformPopupOpensTheChosenShopAndRefusesAnIconOutsideItsFolder) {
  PopupRig rig;
  rig.launchAs({});
  tav::MOLPointsWalletShopConfig catalogue;
  // The path climbs out of the icon folder, so the popup has to show the picture "molwallet"
  // instead.
  catalogue.icon = "../main/coin.png";
  catalogue.products.emplace_back().productId = "points";
  tav::ShopMan* wallet = tav::MOLPointsWalletShopMan::getInstance();
  wallet->setShopConfig(&catalogue);
  tav::ShopMan::activateShopMan(wallet, true);
  PurchasePlatformPopup::open(rig.scene());
  rig.settle();
  EXPECT_TRUE(rig.showsPicture("molwallet"));
  rig.choose("googlewallet");
  EXPECT_TRUE(rig.find<ShopPopup>());
  EXPECT_FALSE(rig.find<PurchasePlatformPopup>());
}

}  // namespace
