/*
 * Plays purchases from the buy button to the delivered goods, with the payment service on the Java
 * side and the verifying server both simulated. A payment leaves a receipt, the receipt is sent to
 * the server for a verdict, and the verdict delivers the goods, fails the purchase or leaves the
 * receipt for later. Tests that span several launches put the earlier ones in earlierRun, so that
 * only what was saved reaches the next. The later tests repeat the flow for every platform with a
 * shop, using one catalogue overlay. The indicator shows the state of the wait, and popups tell of
 * receipts kept and goods delivered.
 */
#include <span>

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "core/stream/JsonText.h"
#include "game/flow/NotificationMan.h"
#include "game/flow/messages/MsgMan.h"
#include "services/ads/AdLogicMan.h"
#include "services/shop/ShopMan.h"
#include "services/shop/fortumo/FortumoPurchaseHelper.h"
#include "tests/game/flow/FlowRig.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/Pump.h"
#include "tools/server/Answers.h"

namespace test {
namespace {

using server::Fault;
using tav::PurchasePlatform;
using testing::Contains;
using testing::Not;

/// 1100 coins, and five of item 3.
constexpr char kCoinPack[] = "tav.slots.goldpile01";
constexpr char kItemPackage[] = "tav.slots.100spinsdoubleexpitempackage";

// Leaves the purchase in flight, so that a test can change the inventory or the server before the
// next step brings the verdict. The dialog's reply must be set before buying, because the purchase
// may ask for it at once.
void startBuying(FlowRig& rig, const std::string& productId, int platform = PurchasePlatform::kGooglePlay) {
  rig.java().setReply("Dialog.button", "1");
  tav::ShopMan* shop = tav::ShopMan::getActiveShopMan(platform);
  ASSERT_TRUE(shop);
  shop->buyProduct(shop->getProduct(productId));
}

void buy(FlowRig& rig, const std::string& productId, int platform = PurchasePlatform::kGooglePlay) {
  startBuying(rig, productId, platform);
  rig.step(2);
}

void expectOutcome(const FlowRig& rig, const std::string& key) {
  EXPECT_EQ(rig.screens.indicator, tav::localized(key));
  // A final message has a timeout, unlike the one shown during the wait, so this also proves that
  // the wait is over.
  EXPECT_EQ(rig.screens.indicatorTimeout, 1);
}

void fillInventory() {
  // Every slot now holds an item, so a package has nowhere to put its own.
  for (ItemData& slot : game().inventory.items) slot = ItemData(1, 1);
}

TEST(Purchase, AGiftAndAPurchaseAreStillThereAfterAKill) {
  earlierRun([] {
    FlowRig rig({.server = playOverlay()});
    rig.launchGame();
    logic().acceptReward(1);
    buy(rig, kCoinPack);
    expectOutcome(rig, "purchase.success");
  });
  FlowRig rig({.server = playOverlay()});
  rig.launchGame();
  rig.run(2);
  EXPECT_EQ(game().coins, 200'000 + 100'000 + 2 * 110'000);
  // A new player starts with one item in this slot; the gift added the second.
  EXPECT_EQ(game().inventory.items[0].num, 2);
  EXPECT_EQ(game().purchaseProtectProbTimes, 20);
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
  // The goods came from the save and the receipt had been settled, so the second run has nothing
  // left to verify.
  EXPECT_THAT(rig.server().requests(kC2SGooglePlayVerifyPurchase), IsEmpty());
}

TEST(Purchase, CoinsComeWithTheBestDiscountInEffectAndEndTheAds) {
  // Discount 4 is the higher, but its notification has ended, and 6 has no notification at all.
  // That leaves 150 percent as the best in effect.
  FlowRig rig({.server = R"({"messages": [{"type": 26, "purchaseVirtualCurrencyToDisableAd": 9}], "serverConfig": {
      "discountPercents": {"1": 120, "2": 150, "3": 150, "4": 300, "6": 400},
      "notifications": [{"notifyId": 1, "valid": 1}, {"notifyId": 2, "valid": 1}, {"notifyId": 3, "valid": 1},
                        {"notifyId": 4, "valid": 1, "notifyEndTime": 5}]}})"});
  rig.launchAs({.coins = 0});
  EventLog events(EventMan::getInstance(), {kEventTypeCoinChanged, kEventTypeBoughtProduct});
  EXPECT_FALSE(tav::AdLogicMan::getInstance()->isAdPermanentDisabled());

  startBuying(rig, kCoinPack);
  EXPECT_EQ(rig.screens.indicator, tav::localized("purchase.process"));
  EXPECT_EQ(rig.screens.indicatorTimeout, Screens::kNoTimeout);
  rig.step();
  // The pack's 110,000 at 150 percent.
  EXPECT_EQ(game().coins, 165'000);
  EXPECT_TRUE(game().hasBuyCoin2);
  // Notifications 2 and 3 offer the same percentage, and the lower id is chosen.
  EXPECT_EQ(NotificationMan::getInstance()->discountNotification()->notifyId, 2);
  // The coins are already credited when listeners hear of the purchase.
  EXPECT_THAT(events.take(), ElementsAre(kEventTypeCoinChanged, kEventTypeBoughtProduct));
  EXPECT_TRUE(tav::AdLogicMan::getInstance()->isAdPermanentDisabled());
}

TEST(Purchase, AProductUnlocksTheFishThatItWasBoughtFor) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  EventLog events(EventMan::getInstance(), {kEventTypeExtraFishUnlocked});
  // Ties fish 4 to the package, so buying the coin pack first must unlock nothing.
  game().specialProducts[kItemPackage].data = 4;
  buy(rig, kCoinPack);
  EXPECT_THAT(game().unlockedExtraFish, IsEmpty());

  buy(rig, kItemPackage);
  // Reads the save instead of the game's memory, which shows that the fish and the items were
  // written too.
  const PlayerRecord saved = rig.saved().value();
  EXPECT_THAT(saved.unlockedExtraFish, ElementsAre(4));
  // The first two slots hold the starting items, so the five of item 3 land in the third.
  EXPECT_EQ(std::pair(saved.inventory.items[2].itemId, saved.inventory.items[2].num), std::pair(3, 5));
  EXPECT_EQ(events.take().size(), 1U);
}

TEST(Purchase, APackageWithoutRoomIsNotPaidFor) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  fillInventory();
  rig.java().clearCalls();
  buy(rig, kItemPackage);
  expectOutcome(rig, "purchase.fail");
  // Room is checked before the payment service or a dialog is called, so the player cannot be
  // charged for goods that do not fit.
  EXPECT_THAT(rig.java().calls(), IsEmpty());
}

TEST(Purchase, APackageWhoseRoomWentDuringThePaymentFailsAndComesInALaterRun) {
  earlierRun([] {
    FlowRig rig({.server = "{}"});
    rig.launchGame();
    startBuying(rig, kItemPackage);
    // The inventory is filled after the purchase has begun, when the check for room has already
    // passed.
    fillInventory();
    rig.step();
    expectOutcome(rig, "purchase.fail");
    EXPECT_FALSE(game().adFree);
    // Frees the last slot, and going to the background gives the game the chance to save that
    // before the run ends. The next run then finds room and delivers into this slot.
    game().inventory.remove(8);
    rig.enterBackground();
  });
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  EXPECT_EQ(game().inventory.items[8].num, 5);
}

/// The purchase is paid and its receipt kept, so the player is told that it comes later, and waits no more.
void expectKept(FlowRig& rig) {
  EXPECT_THAT(rig.screens.popups(), ElementsAre("purchase kept"));
  EXPECT_FALSE(rig.screens.isIndicatorShowing());
  rig.screens.closePopups();
}

TEST(Purchase, EveryAnswerButAGoodVerdictEndsTheWaitAndOnlyARefusalFailsIt) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  // An HTTP error and an unreadable body say nothing about the payment, so the receipt is kept in
  // both cases.
  for (const Fault fault : {Fault::kHttpError, Fault::kGarbage}) {
    rig.server().setFault(kC2SGooglePlayVerifyPurchase, fault);
    buy(rig, kCoinPack);
    expectKept(rig);
  }
  rig.server().setFault(kC2SGooglePlayVerifyPurchase, Fault::kNone);
  // Only the first answer is a verdict for the right platform that refuses. The others name
  // another platform, carry an unreadable message, belong to another request or report a server
  // error, and none of these decides on the payment.
  for (const auto& [answer, refused] : {
           std::pair(R"({"type": 9, "retcode": 2, "purchasePlatform": 2})", true),
           {R"({"type": 9, "purchasePlatform": 5})", false},
           {R"({"type": 2, "protocols": ["x"]})", false},
           {R"({"type": 5})", false},
           {R"({"type": 1, "error": 7})", false},
           // Without the popup the server's own plea to try again would stay on the indicator.
           {R"({"type": 1, "error": 1})", false},
       }) {
    SCOPED_TRACE(answer);
    rig.server().setAnswer(kC2SGooglePlayVerifyPurchase, answer);
    buy(rig, kCoinPack);
    if (refused) {
      expectOutcome(rig, "purchase.fail");
      EXPECT_THAT(rig.screens.popups(), IsEmpty());
    } else {
      expectKept(rig);
    }
  }
  // None of these purchases has brought any coins, neither the refused one nor those kept.
  EXPECT_EQ(game().coins, 200'000);
}

TEST(Purchase, OneThatTheServerRefusesFailsAndNeverComes) {
  earlierRun([] {
    FlowRig rig({.server = "{}"});
    rig.launchGame();
    // Gives the receipt the order id that the refusal below names, so that the verdict can be
    // matched to it.
    rig.java().setReply("GoogleIAB.orderId", "forged");
    rig.server().setAnswer(kC2SGooglePlayVerifyPurchase, tav::styledJson(json(R"({"type": 9, "retcode": 1,
        "purchasePlatform": 2, "productId": "tav.slots.goldpile01", "orderId": "forged"})")));
    buy(rig, kCoinPack);
    expectOutcome(rig, "purchase.fail");
    EXPECT_THAT(rig.screens.popups(), IsEmpty());
  });
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  EXPECT_EQ(game().coins, 200'000);
  // The refusal removed the receipt. Had it been kept, the launch would have sent it for
  // verification again.
  EXPECT_THAT(rig.server().requests(kC2SGooglePlayVerifyPurchase), IsEmpty());
}

TEST(Purchase, TheFailureOfAnotherRequestDoesNotEndTheWait) {
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  // The server receives the proof but holds back its answer, which keeps the purchase waiting
  // while the other request fails.
  rig.server().setFault(kC2SGooglePlayVerifyPurchase, Fault::kSilence);
  rig.server().setFault(kC2SGetReward, Fault::kHttpError);
  startBuying(rig, kCoinPack);
  // The proof must have arrived before the second request is made, so that both are surely open at
  // the same time.
  pumpUntil([&] { return !rig.server().requests(kC2SGooglePlayVerifyPurchase).empty(); });

  EventLog errors(EventMan::getInstance(), {kEventTypeMsgError});
  MsgMan::getInstance()->getReward({});
  pumpUntil([&] { return !errors.take().empty(); });
  // The error has been delivered by now, yet the indicator still belongs to the purchase.
  EXPECT_EQ(rig.screens.indicator, tav::localized("purchase.process"));
  rig.server().setFault(kC2SGooglePlayVerifyPurchase, Fault::kNone);
  rig.step();
  expectOutcome(rig, "purchase.success");
}

constexpr char kCoinPackDelivered[] = "delivered tav.slots.goldpile01: 110000";

TEST(Purchase, OnePaidOfflineIsKeptAndItsDeliveryAtTheNextStartIsToldWithItsAmountOnce) {
  earlierRun([] {
    // A rig without an overlay is offline, so the payment succeeds but cannot be verified.
    FlowRig rig;
    rig.launchGame();
    buy(rig, kCoinPack);
    expectKept(rig);
  });
  earlierRun([] {
    FlowRig rig({.server = "{}"});
    rig.launchGame();
    EXPECT_EQ(game().coins, 310'000);
    // The launch may open other popups too, so this looks only for the delivery among them.
    EXPECT_THAT(rig.screens.popups(), Contains(kCoinPackDelivered));
    EXPECT_FALSE(rig.screens.isIndicatorShowing());
  });
  FlowRig rig({.server = "{}"});
  rig.launchGame();
  EXPECT_EQ(game().coins, 310'000);
  // The coins stay in the save, but neither the message nor the verification is repeated.
  EXPECT_THAT(rig.screens.popups(), Not(Contains(kCoinPackDelivered)));
  EXPECT_THAT(rig.server().requests(kC2SGooglePlayVerifyPurchase), IsEmpty());
}

TEST(Purchase, OneKeptBeforeTheServerIsReachedIsDeliveredAndToldInTheSameRun) {
  FlowRig rig({.server = "{}"});
  // Without the server list the game cannot reach the server that verifies purchases, although it
  // is otherwise running.
  rig.server().setFault(kC2SGetServerList, Fault::kHttpError);
  rig.launchGame();
  buy(rig, kCoinPack);
  expectKept(rig);
  EXPECT_EQ(game().coins, 200'000);

  rig.server().setFault(kC2SGetServerList, Fault::kNone);
  // Gives the game time to ask for the list again and then to send the kept receipt, without a
  // restart.
  rig.run(6);
  EXPECT_EQ(game().coins, 310'000);
  EXPECT_THAT(rig.screens.popups(), Contains(kCoinPackDelivered));
  // One request in the whole run: none went out before the list arrived, and the receipt was sent
  // once.
  EXPECT_EQ(rig.server().requests(kC2SGooglePlayVerifyPurchase).size(), 1U);
}

/// Has the payment service tell the game once more of the payment that `verdict` confirmed, as it may.
using Retelling = void (*)(const Json::Value& verdict);

// The verdict must carry all the members read here, as a missing one would turn into an empty
// string or zero without an error.
void retellFortumoPayment(const Json::Value& verdict) {
  const auto text = [&](const char* member) { return verdict[member].asString(); };
  tav::FortumoPurchaseHelper::getInstance()->onFinishPay(
      tav::FortumoOnFinishPayEvent::kPaid, text("paymentCode"), verdict["messageId"].asInt64(), text("productId"),
      text("price"), text("currency"), text("creditAmount"), text("creditName"));
}

/// The shop of a purchase platform, by its catalogue and the requests that carry its proof of payment.
struct Seller {
  int platform;
  int catalogue;
  int request;
  /// Null where the test cannot have the platform do it.
  Retelling retell = nullptr;
};

// The first row is skipped by position when every platform is made to sell, so it has to stay
// first. Platforms 3 and 4 prove their payments through the same request, which means that request
// counts must be compared before and after a purchase.
const Seller kSellers[] = {{1, 6, 4},  {2, 8, 5},   {3, 14, 9},
                           {4, 15, 9}, {5, 20, 11}, {6, 18, 10, retellFortumoPayment},
                           {7, 12, 7}, {8, 10, 6}};

/// Every platform sells "pack", which brings 1000 coins, in a game that supports every platform that has a shop.
GameOptions everyPlatformSelling() {
  Json::Value overlay;
  for (const Seller& seller : kSellers) {
    // One product carries the members that any of the shops needs, so the same text serves all
    // catalogues; only the type, and below it one price, differ. The quantity of 100,000 stands
    // for 1000 coins.
    Json::Value& message =
        overlay["messages"].append(json(R"({"gameId": "g", "companySecurityKey": "k", "serviceId": "s",
        "inAppSecret": "x", "bsharkAppId": "i", "bsharkAppKey": "k", "products": [{"productId": "pack", "quantity": 100000,
        "price": "$1", "skuType": "inapp", "priceInFractionUnit": 100, "requestPrice": "1", "requestTimes": 2}]})"));
    message["type"] = seller.catalogue;
    // This platform gets the price as a string where the others get a number.
    if (seller.platform == PurchasePlatform::kMOLPointsWallet) message["products"][0]["priceInFractionUnit"] = "100";
  }
  return {.server = overlay.toStyledString(),
          .rig = {.package = packageWithChannel(R"("supportPurchasePlatforms": [1, 2, 3, 4, 5, 6, 7, 8])")}};
}

TEST(Purchase, EveryPlatformSellsFromTheServersCatalogue) {
  FlowRig rig(everyPlatformSelling());
  rig.launchGame();
  logic().chooseAndOpenShop();
  // With several platforms on offer the player chooses one first, instead of entering a shop
  // directly.
  EXPECT_THAT(rig.screens.popups(), ElementsAre("platforms"));

  for (const Seller& shop : std::span(kSellers).subspan(1)) {
    SCOPED_TRACE(shop.platform);
    const int64_t before = game().coins;
    // The shops run in one game and the server remembers earlier requests, so both the coins and
    // the requests are measured as differences.
    const size_t requests = rig.server().requests(shop.request).size();
    buy(rig, "pack", shop.platform);
    expectOutcome(rig, "purchase.success");
    EXPECT_EQ(game().coins - before, 100'000);
    EXPECT_EQ(rig.server().requests(shop.request).size(), requests + 1);
  }
  // This request opens the purchase, before any payment is made. Its failure therefore fails the
  // purchase at once, and no receipt is kept.
  rig.server().setFault(kC2SMOLBeginPurchase, Fault::kHttpError);
  buy(rig, "pack", PurchasePlatform::kMOLPointsWallet);
  expectOutcome(rig, "purchase.fail");
  rig.log().take();
}

/// What the local server says to a request with these members.
Json::Value answerTo(const Json::Value& request) {
  // Uses a new set of answers built from the same catalogue as the game's server, so the verdict
  // is one that the game would accept for an order of its own.
  return server::Answers("", everyPlatformSelling().server.value()).to(request);
}

/// Has the server hand the game `message` as the answer to a request that buys nothing.
void receive(FlowRig& rig, const Json::Value& message) {
  // The game handles an answer by the type inside it, not by the request it replies to, which
  // allows any message to be delivered this way.
  rig.server().setAnswer(kC2STapjoyOfferWallReward, tav::styledJson(message));
  MsgMan::getInstance()->tapjoyOfferWallReward(0);
  rig.step();
}

TEST(Purchase, AStrayAnswerLeavesTheWaitOfAnotherPlatformAlone) {
  FlowRig rig(everyPlatformSelling());
  rig.launchGame();
  // Activates a second shop beside the one that is buying, so that stray answers can reach a shop
  // that did not ask for them.
  tav::ShopMan::activateShopMan(PurchasePlatform::kMOLPointsCard, false);
  rig.server().setFault(kC2SGooglePlayVerifyPurchase, Fault::kSilence);
  // The silenced request stays open, so the rig must not wait for all HTTP traffic to finish.
  rig.setWaitsForHttp(false);
  startBuying(rig, "pack");
  pumpUntil([&] { return !rig.server().requests(kC2SGooglePlayVerifyPurchase).empty(); });

  Json::Value strays;
  strays["type"] = kS2CProtoList;
  for (const char* stray :
       {R"({"type": 16, "purchasePlatform": 4, "paymentUrl": "https://pay.example", "paymentId": "p"})",
        R"({"type": 17, "purchasePlatform": 8, "productId": "pack", "paymentId": "p"})"}) {
    // Each message is added as text, since a list carries its messages as strings of JSON.
    strays["protocols"].append(stray);
  }
  rig.server().setAnswer(kC2STapjoyOfferWallReward, tav::styledJson(strays));
  MsgMan::getInstance()->tapjoyOfferWallReward(0);
  // The log line concerns the second stray, so when it appears the list has been worked through
  // and the indicator can be checked.
  pumpUntil([&] { return rig.log().contains("is not of platform 8"); });
  EXPECT_EQ(rig.screens.indicator, tav::localized("purchase.process"));

  rig.server().setFault(kC2SGooglePlayVerifyPurchase, Fault::kNone);
  rig.setWaitsForHttp(true);
  rig.step();
  expectOutcome(rig, "purchase.success");
  // Only the pack that was really bought is added: 200,000 and 100,000.
  EXPECT_EQ(game().coins, 300'000);
  rig.log().take();
}

class EachOrder : public testing::TestWithParam<Seller> {};

TEST_P(EachOrder, IsDeliveredOnceAndOnlyWhenThisGameAskedForIt) {
  const Seller seller = GetParam();
  const bool sells = seller.platform != PurchasePlatform::kAppStore;
  // Holds the proof members of all platforms together, so one text serves as a request for each.
  // Type and platform are then set from the row.
  Json::Value request = json(R"({"productId": "pack", "orderId": "other", "signature": "sandbox", "paymentId": "other",
      "messageId": 7, "creditAmount": "1000", "orderIds": ["other"], "transactionId": "other"})");
  request["type"] = seller.request;
  request["purchasePlatform"] = seller.platform;
  const Json::Value unasked = answerTo(request);
  // The verdict is a good one, so when the game pays nothing for it the reason can only be that it
  // never asked for this order.
  ASSERT_EQ(unasked["retcode"], 0);

  const std::string verdict = earlierRun([&] {
    FlowRig rig(everyPlatformSelling());
    rig.launchGame();
    receive(rig, unasked);
    EXPECT_EQ(game().coins, 200'000);
    if (!sells) return tav::styledJson(unasked);

    buy(rig, "pack", seller.platform);
    expectOutcome(rig, "purchase.success");
    // Asking for the answer to the game's own last request gives the verdict that was just
    // delivered, with the same order. Receiving it a second time must add nothing.
    const Json::Value delivered = answerTo(rig.server().requests(seller.request).back());
    receive(rig, delivered);
    receive(rig, unasked);
    EXPECT_EQ(game().coins, 300'000);
    // Hands the verdict to the next run, where the memory of the delivery can come only from the
    // save.
    return tav::styledJson(delivered);
  });

  FlowRig rig(everyPlatformSelling());
  rig.launchGame();
  const int64_t owned = sells ? 300'000 : 200'000;
  EXPECT_EQ(game().coins, owned);
  receive(rig, json(verdict));
  // Three verdicts that would each pay were received after the only purchase, two in the earlier
  // run and one here, and none of them paid.
  EXPECT_EQ(game().coins, owned);
  if (!seller.retell) return;

  // What this run knows of the order delivered before, it read back from the save.
  buy(rig, "pack", seller.platform);
  // Counted after the new purchase, so that any further proof can only come from the retelling.
  const size_t proofs = rig.server().requests(seller.request).size();
  seller.retell(json(verdict));
  rig.step(2);
  expectOutcome(rig, "purchase.success");
  // Only the purchase of this run is added. The retold payment is recognised as delivered and is
  // not even sent to the server.
  EXPECT_EQ(game().coins, owned + 100'000);
  EXPECT_EQ(rig.server().requests(seller.request).size(), proofs);
}

// The platform names become parts of test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, EachOrder, testing::ValuesIn(kSellers), [](const auto& info) {
  return PurchasePlatform::getPurchasePlatformName(info.param.platform);
});

TEST(Purchase, TheBuiltInCatalogueOpensOffline) {
  FlowRig rig;
  rig.launchGame();
  logic().chooseAndOpenShop();
  // A single platform needs no choice, so its shop opens directly, and it does so without a
  // server.
  EXPECT_THAT(rig.screens.popups(), ElementsAre("shop 2"));
  // The 200,000 stored coins are tracked as 2000.00, the launch being at noon.
  EXPECT_THAT(rig.tracked("openShop"), ElementsAre("{coin=2000.00, hour=12, level=0, minute=0, result=1, wday=2}"));

  const auto& products = tav::ShopMan::getActiveShopMan(PurchasePlatform::kGooglePlay)->products();
  EXPECT_EQ(products.size(), 14U);
  // The remaining four can be bought by their id but are not listed in the shop.
  EXPECT_EQ(std::ranges::count(products, 1, &tav::ShopProduct::showInShop), 10);
}

TEST(Purchase, AForbiddenPlatformHasNoShop) {
  // Forbids the one platform whose shop opens by default, so there is neither a shop nor a choice
  // to show.
  FlowRig rig({.server = R"({"serverConfig": {"forbidPurchasePlatforms": [2]}})"});
  rig.launchGame();
  logic().chooseAndOpenShop();
  EXPECT_THAT(rig.screens.popups(), IsEmpty());
}

}  // namespace
}  // namespace test
