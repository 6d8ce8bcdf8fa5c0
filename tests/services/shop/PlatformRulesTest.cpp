/*
 * Checks the rules in which the other payment platforms differ: how an amount becomes coins, which
 * answers end a purchase, how often a product is charged and how long a proof is resent. Most
 * tests install one platform, buy, feed in an answer and compare the callbacks and server
 * requests. The calculation tests skip the purchase and hand an answer straight to
 * `calculateBoughtVirtualCurrency`.
 */
#include "core/util/ManualClock.h"
#include "services/shop/bshark/BSharkPurchaseHelper.h"
#include "services/shop/fortumo/FortumoPurchaseHelper.h"
#include "services/shop/mol/MOLPurchaseHelper.h"
#include "tests/services/shop/Shops.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace tav;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(ShopTest, MolCardCoinsFollowTheAmountPaid) {
  const auto tier = [](int price, int quantity) {
    return R"({"priceInFractionUnit": )" + std::to_string(price) + R"(, "quantity": )" + std::to_string(quantity) + "}";
  };
  const std::string dear = tier(50000, 600000);
  const std::string cheap = tier(10000, 110000);
  const std::string free = tier(0, 999);
  const struct {
    std::string tiers;
    int64_t amount;
    int64_t coins;
  } cases[] = {
      {dear + "," + cheap, 50000, 600000},
      {dear + "," + cheap, 30000, 330000},
      {dear + "," + cheap, 5000, 55000},
      {cheap + "," + dear, 50000, 550000},
      {free + "," + cheap + "," + free, 5000, 55000},
      {free, 5000, 0},
      {cheap, -5000, 0},
      {cheap, INT64_MAX, 0},
  };
  for (const auto& each : cases) {
    install(Platform::kMOLPointsCard, R"({"products": [)" + each.tiers + "]}");
    MOLVerifyPurchaseRes answer;
    answer.amount = each.amount;
    EXPECT_EQ(shop(Platform::kMOLPointsCard).calculateBoughtVirtualCurrency(&answer, nullptr, 100), each.coins)
        << each.amount << " with " << each.tiers;
  }
}

TEST_F(ShopTest, MolPurchaseFailsWhenItsPageCannotBeOpened) {
  constexpr int kWallet = Platform::kMOLPointsWallet;
  MOLBeginPurchaseRes refusal;
  refusal.purchasePlatform = kWallet;
  refusal.paymentUrl = "https://pay.example/page";
  // Copying into the base class cuts off the payment address but keeps the platform, so the answer
  // finds the right shop and is of the wrong type there.
  const ShopBeginPurchaseRes otherClass = refusal;
  const std::function<void()> answers[] = {
      [&] { ShopMan::routeBeginAnswer(false, &refusal); },
      [&] { ShopMan::routeBeginAnswer(true, &otherClass); },
      [&] { ShopMan::onServerAnswerLost(kWallet); },
      [&] { openMolPage(kWallet, "file:///etc/passwd"); },
      [&] { openMolPage(kWallet, "javascript:go('https://')"); },
  };
  install(kWallet);
  for (const auto& answer : answers) {
    buy(kWallet);
    answer();
    EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  }
  EXPECT_THAT(java.calls("MOLPay"), IsEmpty());
  EXPECT_EQ(requests.back()["purchasePlatform"].asInt(), kWallet);
}

TEST_F(ShopTest, MolShopHearsOnlyTheEndOfItsOwnPage) {
  for (const int platform : {Platform::kMOLPointsWallet, Platform::kMOLPointsCard}) {
    install(platform);
    pay(platform);
    // This end belongs to another payment id, so the open purchase must neither fail nor finish
    // again.
    MOLPurchaseHelper::getInstance()->onFinishPay(false, "earlier");
    EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid payment"));
  }
}

TEST_F(ShopTest, MyCardNamesEachPaymentAnew) {
  install(Platform::kMyCard);
  buy(Platform::kMyCard);
  buy(Platform::kMyCard);
  ASSERT_THAT(requests, SizeIs(2));
  // A reused id would make two payments look like one to the server.
  EXPECT_NE(requests[0]["cpTxId"].asString(), requests[1]["cpTxId"].asString());
}

TEST_F(ShopTest, FortumoGrantsThePositiveCreditAmount) {
  // One credit is worth 100 coins, and leading spaces, a plus sign and trailing letters are
  // tolerated, so " +12abc" gives 1200. The last amount times 100 is just above the largest
  // `int64_t` and gives 0.
  const std::pair<std::string, int64_t> cases[] = {
      {"500", 50000}, {" +12abc", 1200}, {"", 0}, {"-3", 0}, {"lots", 0}, {"92233720368547759", 0},
  };
  for (const auto& [creditAmount, coins] : cases) {
    FortumoVerifyPurchaseRes answer;
    answer.creditAmount = creditAmount;
    EXPECT_EQ(shop(Platform::kFortumo).calculateBoughtVirtualCurrency(&answer, nullptr, 150), coins) << creditAmount;
  }
}

TEST_F(ShopTest, FortumoTellingOfADeliveredPaymentAgainIsNotVerifiedAgain) {
  install(Platform::kFortumo);
  java.setReply("FortumoPay.messageId", "7");
  buy(Platform::kFortumo);
  verify(Platform::kFortumo);
  // The same message id 7 comes in again after its delivery, so neither a callback nor a request
  // may follow.
  FortumoPurchaseHelper::getInstance()->onFinishPay(FortumoOnFinishPayEvent::kPaid, "order", 7, "coins", "$4.99", "USD",
                                                    "1000", "coins");
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid 7", "delivered 100000 7"));
  EXPECT_THAT(requests, SizeIs(1));
}

TEST_F(ShopTest, BSharkChargesAsOftenAsTheProductSays) {
  // Zero still charges once, while a negative count charges nothing and fails the purchase.
  for (const auto& [requestTimes, payments] : {std::pair{3, 3}, {1, 1}, {0, 1}, {-1, 0}}) {
    install(Platform::kBShark,
            R"({"products": [{"productId": "coins", "requestTimes": )" + std::to_string(requestTimes) + "}]}");
    // Drops the payments of the row before, so that the count below is this row's own.
    java.clearCalls();
    buy(Platform::kBShark);
    EXPECT_THAT(java.calls("BSPay.pay"), SizeIs(payments));
    EXPECT_EQ(takeCallbacks().back() == "failed", payments == 0);
  }
}

TEST_F(ShopTest, BSharkChargesNoMoreOnceAPaymentHasFailed) {
  install(Platform::kBShark);
  ShopMan& seller = shop(Platform::kBShark);
  seller.buyProduct(seller.getProduct("coins"));
  // The trailing space makes this differ from the success code "00", so it counts as a failure
  // while the first payment is still out.
  BSharkPurchaseHelper::getInstance()->onFinishPay("00 ", "almost", "");
  // The sandbox's own "00" now comes after the purchase has ended.
  java.settle();

  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  // The default product takes three payments; the two that remain must not be started.
  EXPECT_THAT(java.calls("BSPay.pay"), SizeIs(1));
}

TEST_F(ShopTest, BSharkAsksAgainForTenMinutes) {
  ManualClock clock(1000000s);
  install(Platform::kBShark);
  buy(Platform::kBShark);

  // An attempt at another purchase must not change what is asked.
  java.fail("BSPay.pay");
  buy(Platform::kBShark);
  // The three payments of one purchase are sent as one proof, their order ids joined by "&".
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid order&order&order", "start", "failed"));

  // A refusal within 600 s leads to the same request again; at 599 s there is still time.
  clock.advance(599s);
  verify(Platform::kBShark, false);
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[1], requests[0]);

  // Exactly 600 s is already too late, so the number of requests stays at two.
  clock.advance(1s);
  verify(Platform::kBShark, false);
  EXPECT_THAT(requests, SizeIs(2));
}

}  // namespace
}  // namespace test
