/*
 * Follows a Google Play purchase from payment to delivery and breaks it off at each stage. The
 * path is: the store reports the payment, the receipt is written to disk, the item is consumed,
 * the proof goes to the server, and its verdict lets the game grant the goods, after which the
 * receipt goes. The `GooglePlayTest` cases stay in one process and resend open receipts by a
 * handshake. The `AppRun` cases use a new process for each run, so that nothing but files carries
 * over, and a ledger of deliveries guards against granting twice.
 */
#include <filesystem>
#include <fstream>

#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "services/shop/googleplay/GooglePlayPurchaseHelper.h"
#include "tests/services/shop/Shops.h"
#include "tests/support/EarlierRun.h"

namespace test {
namespace {

using namespace tav;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kGooglePlay = Platform::kGooglePlay;

std::string receiptPath() { return ClientUtils::getInternalDocumentDirectory() + "/receipts.data"; }

class GooglePlayTest : public ShopTest {
 protected:
  /// How many receipts a handshake sends.
  size_t resend() {
    // Earlier requests stay in the list, so the difference is what this handshake added.
    const size_t before = requests.size();
    ShopMan::checkUnfinishedPurchases();
    java.settle();
    return requests.size() - before;
  }

  GooglePlayPurchaseHelper* store = GooglePlayPurchaseHelper::getInstance();
};

TEST_F(GooglePlayTest, InventoryIsQueriedOnceBillingWorksAndBringsTheStoresPrices) {
  EXPECT_THAT(java.calls("GoogleIAB.queryInventory"), IsEmpty());
  java.setReply("GoogleIAB.price.club", "7,49 €");
  // A failed start must not lead to a query, and installing products before billing works must not
  // either. The query follows once billing reports success.
  store->finishInit(GooglePlayEvent::kBillingUnavailable);
  install(kGooglePlay, R"({"products": [{"productId": "b", "skuType": "inapp", "price": "$1"}, {"productId": "x"},
    {"productId": "club", "skuType": "subs", "price": "$8", "currency": "USD"}, {"productId": "a", "skuType": "inapp"}]})");
  store->finishInit(GooglePlayEvent::kSuccess);
  java.settle();

  const ShopMan& seller = shop(kGooglePlay);
  // The store's price text replaces the one from the product list, and the currency is cleared
  // since the text already holds it. Product b has no price in the store and keeps its own.
  EXPECT_EQ(seller.getProduct("club")->price, "7,49 €");
  EXPECT_EQ(seller.getProduct("club")->currency, "");
  EXPECT_EQ(seller.getProduct("b")->price, "$1");
  // The numeric prices still come from the product list: 1 for b, 0 for x without a price, 8 for
  // club, 0 for a.
  EXPECT_THAT(seller.prices(), ElementsAre(1, 0, 8, 0));

  install(kGooglePlay);
  // Product x has no `skuType` and is left out of the query. Billing works by the second install,
  // so that one asks at once.
  EXPECT_THAT(java.calls("GoogleIAB.queryInventory"), ElementsAre("GoogleIAB.queryInventory(true, [b, a], [club])",
                                                                  "GoogleIAB.queryInventory(true, [coins], null)"));
}

TEST_F(GooglePlayTest, SubscriptionIsNeverConsumedAndEndsInFailure) {
  install(kGooglePlay, R"({"products": [{"productId": "club", "skuType": "subs"}]})");
  buy(kGooglePlay, "club");
  // No receipt may be left of a subscription, or each handshake would send it again.
  EXPECT_EQ(resend(), 0U);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  EXPECT_THAT(java.calls("GoogleIAB.consume"), IsEmpty());
}

TEST_F(GooglePlayTest, OnlyTheBoughtConsumablesOfTheInventoryAreConsumed) {
  // Only the first row is both consumable and paid for. The others differ from it in state or
  // type.
  const struct {
    const char* sku;
    const char* itemType;
    int purchaseState;
  } purchases[] = {
      {"bought", GooglePlayProduct::kConsumable, GooglePlayPurchase::kPurchased},
      {"cancelled", GooglePlayProduct::kConsumable, 1},
      {"refunded", GooglePlayProduct::kConsumable, 2},
      {"club", GooglePlayProduct::kSubscription, GooglePlayPurchase::kPurchased},
      // An earlier try at what the player is buying as the inventory comes in, which must not end this purchase.
      {"coins", GooglePlayProduct::kConsumable, 1},
  };
  GooglePlayInventory inventory;
  for (const auto& each : purchases) {
    GooglePlayPurchase& purchase = inventory.purchases[each.sku];
    purchase.sku = purchase.orderId = each.sku;
    purchase.itemType = each.itemType;
    purchase.purchaseState = each.purchaseState;
  }
  install(kGooglePlay);
  // The inventory comes in while the player is paying for coins.
  shop(kGooglePlay).buyProduct(shop(kGooglePlay).getProduct("coins"));
  store->finishQueryInventory(GooglePlayEvent::kSuccess, &inventory);
  EXPECT_THAT(java.calls("GoogleIAB.consume"), ElementsAre("GoogleIAB.consume(bought, bought)"));
  // Neither a success nor a failure may be shown yet, although the inventory holds a cancelled
  // purchase of coins.
  EXPECT_THAT(takeCallbacks(), ElementsAre("start"));
  // Now the payment itself comes through, and it is consumed under its own order id.
  java.settle();
  EXPECT_THAT(java.calls("GoogleIAB.consume"), Contains("GoogleIAB.consume(coins, order)"));
}

TEST_F(GooglePlayTest, FailedConsumeIsFinishedAtTheNextInventory) {
  install(kGooglePlay);
  java.fail("GoogleIAB.consume");
  buy(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  // The proof is not sent before the consume has worked.
  EXPECT_THAT(requests, IsEmpty());

  java.fail("GoogleIAB.consume", false);
  // Installing queries the inventory again, which still holds the unconsumed purchase. The player
  // was already told of a failure, so the goods now arrive as "delivered later".
  install(kGooglePlay);
  verify(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("paid order", "delivered later 50000 order"));
}

TEST_F(GooglePlayTest, AReceiptKeptThroughAFailedConsumeIsDeliveredOnTheVerdictOfItsResentProof) {
  install(kGooglePlay);
  java.fail("GoogleIAB.consume");
  buy(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));

  // The receipt was written before the consume was tried, so the handshake has something to send
  // even though the consume failed.
  EXPECT_EQ(resend(), 1U);
  verify(kGooglePlay);
  // A second verdict for the same order must not deliver again.
  verify(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("delivered later 50000 order"));
  EXPECT_EQ(resend(), 0U);
}

TEST_F(GooglePlayTest, HandshakeDuringTheConsumeShowsNoFailure) {
  install(kGooglePlay);
  // Listeners with a higher priority run first, so -1 puts this handshake after the store's own
  // handling of the payment and before the answer to the consume.
  const Subscription handshake = store->subscribe(
      kEventTypeGooglePlayFinishPurchase, [](WEvent*) { ShopMan::checkUnfinishedPurchases(); }, /*priority=*/-1);
  buy(kGooglePlay);
  // The handshake consumes the same purchase once more. Of the two answers just one may lead to a
  // request, and neither to a failure.
  EXPECT_THAT(java.calls("GoogleIAB.consume"), SizeIs(2));
  EXPECT_THAT(requests, SizeIs(1));
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid order"));
}

TEST_F(GooglePlayTest, NothingIsConsumedUntilItsReceiptIsOnDisk) {
  install(kGooglePlay);
  // A directory that is not empty stands where the receipt file belongs, so writing the file
  // fails.
  std::filesystem::create_directories(receiptPath() + "/in the way");
  buy(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  EXPECT_THAT(java.calls("GoogleIAB.consume"), IsEmpty());

  std::filesystem::remove_all(receiptPath());
  // The receipt was still held in memory and goes out once the path is free.
  EXPECT_EQ(resend(), 1U);
}

TEST_F(GooglePlayTest, ReceiptIsKeptUntilTheGameHasGrantedTheGoods) {
  install(kGooglePlay);
  buy(kGooglePlay);
  // Without the callback a good verdict arrives but nobody grants the goods, so the receipt has to
  // stay and is resent unchanged.
  const auto grant = std::exchange(ShopMan::_verifyPurchaseSuccessCallback, nullptr);
  verify(kGooglePlay);
  EXPECT_EQ(resend(), 1U);
  EXPECT_EQ(requests[1], requests[0]);

  ShopMan::_verifyPurchaseSuccessCallback = grant;
  // The first verdict delivers. The repeated one and the one with an empty order id find nothing
  // left to deliver.
  verify(kGooglePlay);
  verify(kGooglePlay);
  verify(kGooglePlay, true, R"({"orderId": ""})");
  EXPECT_EQ(resend(), 0U);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid order", "delivered 50000 order"));
}

TEST_F(GooglePlayTest, RefusedReceiptIsForgotten) {
  install(kGooglePlay);
  // A refusal need not name the order or the product; the receipt has to go in all three cases.
  for (const char* answer : {"{}", R"({"orderId": ""})", R"({"productId": ""})"}) {
    buy(kGooglePlay);
    verify(kGooglePlay, false, answer);
    EXPECT_EQ(resend(), 0U) << answer;
  }
}

TEST_F(GooglePlayTest, PurchasesWithoutAnOrderIdAreToldApartByTheirTime) {
  install(kGooglePlay);
  GooglePlayPurchase purchase;
  purchase.itemType = GooglePlayProduct::kConsumable;
  purchase.sku = "coins";
  // The order id is made up of product and time, coins@1 and coins@2, so the second purchase is
  // not mistaken for a repeat of the first. No purchase was started in the shop, hence "delivered
  // later".
  for (const int64_t time : {1, 2}) {
    purchase.purchaseTime = time;
    store->finishPurchase(GooglePlayEvent::kSuccess, &purchase);
    store->finishConsume(GooglePlayEvent::kSuccess, &purchase);
    verify(kGooglePlay);
    verify(kGooglePlay);
    java.settle();
  }
  EXPECT_THAT(takeCallbacks(), ElementsAre("paid coins@1", "delivered later 50000 coins@1", "paid coins@2",
                                           "delivered later 50000 coins@2"));
  EXPECT_EQ(resend(), 0U);
}

TEST_F(GooglePlayTest, OrderThatWasDeliveredBeforeEndsInFailure) {
  install(kGooglePlay);
  // The ledger already knows the order, so even a good verdict grants nothing and the purchase
  // ends as failed.
  deliveredOrders.insert("order");
  buy(kGooglePlay);
  verify(kGooglePlay);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid order", "failed"));
}

/// One run of the app. Its player is a file with a line for each delivery, which serves as the ledger too.
class AppRun : public Shops {
 public:
  static std::string playerPath() { return dataDirectory() / "player"; }

  static std::vector<std::string> savedDeliveries() {
    std::vector<std::string> orders;
    std::ifstream file(playerPath());
    for (std::string order; file >> order;) orders.push_back(order);
    return orders;
  }

  /// Ends the process at once, with nothing written or torn down.
  [[noreturn]] static void kill() {
    // `_Exit` does not flush the C streams, so test messages would be lost without this. The exit
    // status tells the parent process of failed checks.
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  // `AppRun` is built inside the child, so it reads the player and the receipts from disk as a
  // fresh start would.
  static void inNewProcess(const std::function<void(AppRun&)>& script) {
    earlierRun([&] {
      AppRun run;
      script(run);
    });
  }

  // Writes the whole list anew, so saving twice does not double a line.
  bool save() const {
    std::string text;
    for (const std::string& order : _deliveries) text += order + "\n";
    return CommonUtils::writeFile(playerPath(), text);
  }

  /// Books deliveries in the player, which `save` writes.
  void openLedger(std::function<bool()> save = {}) {
    // The parameter hides the method of the same name, hence `this->save()`.
    if (!save) save = [this] { return this->save(); };
    ShopMan::openLedger({
        .contains = [this](const std::string& order) { return std::ranges::count(_deliveries, order) > 0; },
        .enter = [this](const std::string& order) { _deliveries.push_back(order); },
        .save = std::move(save),
    });
  }

  /// The server confirms every request that it gets.
  void handshake() {
    ShopMan::checkUnfinishedPurchases();
    java.settle();
    // Counts down from the number of requests at the start, giving one verdict to each, including
    // those sent earlier in this run.
    for (size_t count = requests.size(); count > 0; --count) verify(kGooglePlay);
  }

 private:
  // The ledger has to be in place before the shop is installed.
  AppRun() {
    openLedger();
    install(kGooglePlay);
  }

  // Filled before the constructor's body runs, so the ledger opens with the deliveries of earlier
  // runs.
  std::vector<std::string> _deliveries = savedDeliveries();
};

struct Mishap {
  const char* name;
  /// Sets the mishap up in the run that buys.
  std::function<void(AppRun&)> prepare;
};

// Priority 1 runs ahead of the helper's own listener, so the process dies before the helper learns
// of the event.
void killAt(const char* storeEvent, int priority) {
  GooglePlayPurchaseHelper::getInstance()->addEventListener(
      storeEvent, nullptr, [](WEvent*) { AppRun::kill(); }, "", priority);
}

// Ordered along the path of a purchase, from a payment that the app never hears of to a delivery
// that is saved but whose receipt has not been removed. Each entry changes only the first run.
const Mishap kMishaps[] = {
    {"KilledBeforeHearingOfThePayment", [](AppRun&) { killAt(kEventTypeGooglePlayFinishPurchase, 1); }},
    {"ConsumeFails", [](AppRun& run) { run.java.fail("GoogleIAB.consume"); }},
    {"KilledBeforeHearingOfTheConsume", [](AppRun&) { killAt(kEventTypeGooglePlayFinishConsume, 1); }},
    {"RequestLost", [](AppRun&) { AppRun::shop(kGooglePlay)._shopReqToServerCallback = [](const auto&) {}; }},
    {"SaveFails", [](AppRun& run) { run.openLedger([] { return false; }); }},
    {"KilledBeforeTheSave", [](AppRun& run) { run.openLedger([]() -> bool { AppRun::kill(); }); }},
    {"KilledAfterTheSave",
     [](AppRun& run) {
       // The delivery is on disk but the receipt is too, so the next run must rely on the ledger
       // to avoid a second grant.
       run.openLedger([&run]() -> bool {
         run.save();
         AppRun::kill();
       });
     }},
};

class GooglePlayRestart : public testing::TestWithParam<Mishap> {};

// The first run buys and meets the mishap, possibly dying on the way. The second has no mishap and
// finishes what is open. The third must find nothing left to send, and the player must hold the
// order once.
TEST_P(GooglePlayRestart, DeliversExactlyOnce) {
  AppRun::inNewProcess([](AppRun& run) {
    GetParam().prepare(run);
    run.buy(kGooglePlay);
    run.handshake();
  });
  AppRun::inNewProcess([](AppRun& run) {
    run.handshake();
    EXPECT_TRUE(run.save());
  });
  AppRun::inNewProcess([](AppRun& run) {
    run.handshake();
    EXPECT_THAT(run.requests, IsEmpty());
  });
  EXPECT_THAT(AppRun::savedDeliveries(), ElementsAre("order"));
}

INSTANTIATE_TEST_SUITE_P(Shops, GooglePlayRestart, testing::ValuesIn(kMishaps),
                         [](const auto& info) { return info.param.name; });

TEST(GooglePlayReceipts, DamagedFileIsSetAsideAndSellingGoesOn) {
  // The file is written after this run has opened its shop, so the next run is the first to read
  // it.
  AppRun::inNewProcess([](AppRun&) { CommonUtils::writeFile(receiptPath(), "damaged"); });
  AppRun::inNewProcess([](AppRun& run) {
    // The 7 bytes of "damaged" are moved aside unchanged, not overwritten.
    EXPECT_EQ(CommonUtils::getFileSize(receiptPath() + ".rejected"), 7);
    run.buy(kGooglePlay);
    run.handshake();
  });
  EXPECT_THAT(AppRun::savedDeliveries(), ElementsAre("order"));
}

}  // namespace
}  // namespace test
