/*
 * Runs the same purchase scenarios on each platform in kRoads, from the payment call in Java to
 * the callbacks that the player would see. A Road holds what differs between platforms, and the
 * fixture installs a matching catalogue before the test body runs. A test then pays, looks at the
 * request that the shop left in requests, and answers it with verify or reports the answer lost.
 * takeCallbacks empties the list, so an expectation covers just what happened since the one
 * before.
 */
#include "core/stream/JsonText.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "tests/services/shop/Shops.h"

namespace test {
namespace {

using tav::ShopMan;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

struct Road {
  int platform;
  /// The Java method that takes the payment, and a pattern for its arguments.
  std::string payCall;
  std::string arguments;
  /// Patterns for the verify request's own members, and for the receipt.
  std::map<std::string, std::string> proof;
  std::string receipt;
  /// At a discount of 150 percent.
  int coins = 75000;
  /// What the player is told of a paid purchase whose verdict does not come: only Google Play keeps its proof on disk.
  std::string unanswered = "failed";
};

const std::string kMolPage = "640, 960, https://pay.example/page, https://pay.example/back, payment";
const std::string kTransactionId = "[a-zA-Z0-9]{16}";

// The expected texts are regular expressions that must match whole, so .4.99 has a dot in place of
// the $ of $4.99, which would be an anchor. Google Play spells out the default of 75000 only to
// reach the member after it. The MOL card expects 150000, as an amount of 1000 against a price of
// 500 doubles the 75000.
const Road kRoads[] = {
    {Platform::kGooglePlay,
     "GoogleIAB.launchPurchaseFlow",
     "coins, inapp, ",
     {{"packageName", "tav.slots"},
      {"purchaseData", ".*purchaseToken.*"},
      {"signature", "sandbox"},
      {"orderId", "order"}},
     "order",
     75000,
     "kept"},
    {Platform::kMOLPointsWallet,
     "MOLPay.openWebView",
     kMolPage,
     {{"purchasePlatform", "3"}, {"paymentId", "payment"}},
     "payment"},
    {Platform::kMOLPointsCard,
     "MOLPay.openWebView",
     kMolPage,
     {{"purchasePlatform", "4"}, {"paymentId", "payment"}},
     "payment",
     150000},
    {Platform::kMyCard,
     "MyCardPay.pay",
     "Coins, .4.99, " + kTransactionId + ", 1",
     {{"cpTxId", kTransactionId}},
     kTransactionId},
    {Platform::kFortumo,
     "FortumoPay.pay",
     "0, Pile, coins, .4.99, USD, 1.5, 0",
     {{"paymentCode", "order"},
      {"messageId", "5000000000"},
      {"price", ".4.99"},
      {"currency", "USD"},
      {"creditAmount", "1500"},
      {"creditName", "coins"}},
     "5000000000",
     150000},
    {Platform::kBShark, "BSPay.pay", "2", {{"orderIds", "\\[(\\s*\"order\",?){3}\\s*\\]"}}, "order&order&order"},
    {Platform::kCMGC, "CMGCBilling.doBilling", "true, false, 007", {}, ""},
};

// An array cannot be read with asString, so it is written out as JSON. Outer whitespace has to go
// because the patterns match the whole text.
std::string textOf(const Json::Value& value) {
  std::string text = value.isArray() ? tav::styledJson(value) : value.asString();
  return tav::CommonUtils::trim(text);
}

class PurchaseRoad : public ShopTest, public testing::WithParamInterface<Road> {
 protected:
  PurchaseRoad() {
    // The catalogue's quantity of 50000 at 150 percent gives the 75000 that Road expects by
    // default.
    ShopMan::setDiscountPercent(150);
    // This id is above 4294967295, so a cut to 32 bits would show in the request and in the
    // receipt.
    java.setReply("FortumoPay.messageId", "5000000000");
    installCatalogue();
  }

  void installCatalogue() {
    Json::Value catalogue = json(kCatalogue);
    if (platform == Platform::kMOLPointsCard) catalogue["products"][0]["priceInFractionUnit"] = 500;
    install(platform, tav::styledJson(catalogue));
  }

  void payAndForgetCallbacks() {
    pay(platform);
    takeCallbacks();
  }

  // road has to stand before platform, whose initialiser reads it. Both are set before the
  // constructor body installs the catalogue.
  const Road& road = GetParam();
  const int platform = road.platform;
};

TEST_P(PurchaseRoad, LeadsFromBuyingToDelivery) {
  pay(platform);
  EXPECT_THAT(java.calls(), Contains(MatchesRegex(road.payCall + "\\(" + road.arguments + "\\)")));
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", MatchesRegex("paid " + road.receipt)));

  ASSERT_FALSE(requests.empty());
  const Json::Value& request = requests.back();
  EXPECT_EQ(request["countryCode"].asString(), tav::ClientUtils::getISOCountryCode());
  EXPECT_EQ(request["productId"].asString(), "coins");
  // The 2 are countryCode and productId, so a member beyond the listed proof fails the test.
  // Google Play comes to 4 + 2 = 6.
  EXPECT_EQ(request.size(), road.proof.size() + 2);
  for (const auto& [name, pattern] : road.proof) EXPECT_THAT(textOf(request[name]), MatchesRegex(pattern)) << name;

  verify(platform, true, R"({"amount": 1000})");
  // The verdict has already ended the wait, so this must add no callback.
  ShopMan::onServerAnswerLost(platform);
  EXPECT_THAT(takeCallbacks(),
              ElementsAre(MatchesRegex("delivered " + std::to_string(road.coins) + " " + road.receipt)));
}

TEST_P(PurchaseRoad, FailedPaymentEndsInFailure) {
  java.fail(road.payCall);
  pay(platform);
  if (platform == Platform::kMyCard) {
    // MyCard reports no result, so the server is asked about the payment that never was.
    EXPECT_THAT(takeCallbacks(), ElementsAre("start", StartsWith("paid")));
    verify(platform, false);
    EXPECT_THAT(takeCallbacks(), ElementsAre("failed"));
  } else {
    EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
    // A MOL purchase has by then sent its request for the payment page, while the others ask the
    // server only after a payment.
    EXPECT_EQ(requests.size(), road.payCall.starts_with("MOL") ? 1U : 0U);
  }
}

TEST_P(PurchaseRoad, RefusedVerificationFailsOnce) {
  payAndForgetCallbacks();
  verify(platform, false);
  ShopMan::onServerAnswerLost(platform);
  EXPECT_THAT(takeCallbacks(), ElementsAre("failed"));
}

TEST_P(PurchaseRoad, LostAnswerEndsTheWaitOnceAndALateOneStillDelivers) {
  payAndForgetCallbacks();
  ShopMan::onServerAnswerLost(platform);
  // The second loss must stay silent. The verdict that follows finds nobody waiting, hence
  // "delivered later".
  ShopMan::onServerAnswerLost(platform);
  verify(platform);
  EXPECT_THAT(takeCallbacks(), ElementsAre(road.unanswered, StartsWith("delivered later")));
}

TEST_P(PurchaseRoad, SurvivesANewCatalogueAndDeactivationOnTheWay) {
  // Nothing settles Java here, so its answer is first awaited inside install, when the new
  // catalogue is in place and "coins" has moved from index 0 to 1.
  shop(platform).buyProduct(shop(platform).getProduct("coins"));
  install(platform, R"({"products": [{"productId": "other"}, {"productId": "coins", "quantity": 2}]})");
  if (road.payCall.starts_with("MOL")) openMolPage(platform);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back()["productId"].asString(), "coins");

  ShopMan::activateShopMan(platform, false);
  verify(platform);
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", StartsWith("paid"), StartsWith("delivered")));
}

TEST_P(PurchaseRoad, UnusableAnswerEndsTheWaitAsALostOneDoes) {
  const std::function<void()> answers[] = {
      [&] { verify(platform, true, R"({"productId": "unknown"})"); },
      [&] {
        // This record names the right platform and product, but its type is not the one that the
        // shop's own answers have.
        tav::AppStoreVerifyPurchaseRes foreign;
        foreign.purchasePlatform = platform;
        foreign.productId = "coins";
        ShopMan::routeVerifyAnswer(true, &foreign);
      },
  };
  for (const auto& answer : answers) {
    payAndForgetCallbacks();
    answer();
    EXPECT_THAT(takeCallbacks(), ElementsAre(road.unanswered));
  }
}

INSTANTIATE_TEST_SUITE_P(Shops, PurchaseRoad, testing::ValuesIn(kRoads),
                         [](const auto& info) { return Platform::getPurchasePlatformName(info.param.platform); });

}  // namespace
}  // namespace test
