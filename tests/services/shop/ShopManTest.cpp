/*
 * Checks the shops against unusual input: catalogues that are partial or of another platform's
 * type, answers that fit no purchase, and Java results that come unasked or after the delivery.
 * The tests drive the shops through the fixture's install, buy and verify, or call a platform's
 * helper directly where a result has to arrive without a purchase. They judge by the callbacks,
 * Java calls and requests recorded since these were last emptied. The final test works on the
 * records alone and needs no shops.
 */
#include "services/shop/bshark/BSharkPurchaseHelper.h"
#include "services/shop/cmgc/CMGCPurchaseHelper.h"
#include "services/shop/fortumo/FortumoPurchaseHelper.h"
#include "services/shop/googleplay/GooglePlayPurchaseHelper.h"
#include "services/shop/mol/MOLPurchaseHelper.h"
#include "services/shop/mycard/MyCardPurchaseHelper.h"
#include "tests/services/shop/Shops.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using namespace tav;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

TEST_F(ShopTest, CatalogueGivesPricesCurrencyAndIcon) {
  const ShopMan& carrier = shop(Platform::kCMGC);
  install(Platform::kCMGC);
  // A price is read from its first number, so "US$ 4.99!" gives 4.99 and "1,990" stops at the
  // comma and gives 1. An exponent counts, as 2e2 gives 200, but 1e999 is too large for a double
  // and gives 0, as does a text without a usable number.
  install(Platform::kCMGC, R"({"icon": "carrier.png", "products": [
    {"productId": "a", "price": "US$ 4.99!", "currency": "EUR"}, {"productId": "a", "price": "1,990"},
    {"price": "free"}, {"price": "-0x1F"}, {"price": "2e2"}, {"price": "1e999"}]})");
  EXPECT_THAT(carrier.prices(), ElementsAre(4.99, 1, 0, 0, 200, 0));
  EXPECT_EQ(carrier.currency(), "EUR");
  EXPECT_EQ(carrier.icon(), "carrier.png");
  // Two products share the id "a", and the lookup returns the first of them.
  EXPECT_EQ(carrier.getProduct("a"), carrier.products().front());
  // A new catalogue replaces the one before it, so "coins" is gone.
  EXPECT_EQ(carrier.getProduct("coins"), nullptr);
}

TEST_F(ShopTest, EmptyOrForeignCatalogueIsIgnoredWhole) {
  ShopMan& myCard = shop(Platform::kMyCard);
  install(Platform::kMyCard);
  java.clearCalls();

  // There are no products here, so the credentials, the icon and the level beside them must be
  // dropped too.
  install(Platform::kMyCard, R"({"gameId": "g", "companySecurityKey": "k", "icon": "new.png", "activeLevel": 9})");
  // The record goes straight to setShopConfig, because install would decode the text as MyCard's
  // own type.
  const auto foreign = decoded<CMGCShopConfig>(json(R"({"products": [{"productId": "foreign"}]})"));
  myCard.setShopConfig(&foreign);

  EXPECT_NE(myCard.getProduct("coins"), nullptr);
  EXPECT_EQ(myCard.icon(), "");
  EXPECT_EQ(ShopMan::getActiveShopMan(Platform::kMyCard), &myCard) << "the level stays that of the first catalogue";
  EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(ShopTest, PaymentServiceStartsOnlyWithBothCredentialsAndLogsNone) {
  const LogCapture log;
  // These two services start with the fixture, before a catalogue has come.
  EXPECT_THAT(java.calls(), ElementsAre("GoogleIAB.init(false)", "CMGCBilling.init()"));
  java.clearCalls();
  for (const int platform : {Platform::kMyCard, Platform::kFortumo, Platform::kBShark}) {
    // The two halves of the credentials come in separate catalogues and must not be joined. The
    // one empty product keeps each catalogue from being ignored as empty.
    install(platform, R"({"gameId": "g", "serviceId": "s", "bsharkAppId": "a", "products": [{}]})");
    install(platform, R"({"companySecurityKey": "k", "inAppSecret": "k", "bsharkAppKey": "k", "products": [{}]})");
    EXPECT_EQ(shop(platform).products().size(), 1U);
    install(platform);
  }
  // Each service has one start, with the values of the complete catalogue. A start from either
  // half would show here as a further call.
  EXPECT_THAT(java.calls(), ElementsAre("MyCardPay.init(game, key, true)", "FortumoPay.init(service, secret, false)",
                                        "BSPay.init(app, key)"));
  EXPECT_FALSE(log.contains("key") || log.contains("secret"));
}

TEST_F(ShopTest, ActivationNeedsProductsASenderAndTheLevel) {
  // Google Play is active before it has a catalogue. The level change below checks the shops again
  // and drops it for want of products.
  EXPECT_THAT(ShopMan::activeShopMans(), ElementsAre(Key(Platform::kGooglePlay)));
  install(Platform::kCMGC, R"({"activeLevel": 5, "products": [{"productId": "coins"}]})");
  install(Platform::kBShark);
  ShopMan::setPlayerLevel(4);
  EXPECT_THAT(ShopMan::activeShopMans(), ElementsAre(Key(Platform::kBShark)));

  ShopMan::activateShopMan(Platform::kBShark, false);
  // The new level brings in CMGC, which asks for 5, and also activates BShark again after it was
  // switched off by hand.
  ShopMan::setPlayerLevel(5);
  std::vector<ShopMan*> sellers;
  EXPECT_FALSE(ShopMan::getActiveShopMansWithProduct("gems", sellers));
  EXPECT_TRUE(ShopMan::getActiveShopMansWithProduct("coins", sellers));
  EXPECT_THAT(sellers, ElementsAre(&shop(Platform::kBShark), &shop(Platform::kCMGC)));

  // Without a sender the shop could not ask the server for a verdict, so it is deactivated, and
  // buying from it does not even report "start".
  shop(Platform::kCMGC)._shopReqToServerCallback = nullptr;
  ShopMan::checkActivateShopMans();
  buy(Platform::kCMGC);
  EXPECT_EQ(ShopMan::getActiveShopMan(Platform::kCMGC), nullptr);
  EXPECT_THAT(takeCallbacks(), IsEmpty());
}

TEST_F(ShopTest, SendersAreInstalledUpToTheFirstMissingOne) {
  EXPECT_FALSE(ShopMan::setShopReqToServerCallbacks({{Platform::kGooglePlay, nullptr}, {Platform::kCMGC, nullptr}}));
  // The null sender of Google Play is stored before the call gives up, while CMGC keeps the one
  // that the fixture installed.
  EXPECT_FALSE(shop(Platform::kGooglePlay)._shopReqToServerCallback);
  EXPECT_TRUE(shop(Platform::kCMGC)._shopReqToServerCallback);
}

TEST_F(ShopTest, StrayAnswerFailsOnlyThePurchaseOfThePlatformThatItNames) {
  constexpr int kWallet = Platform::kMOLPointsWallet;
  install(Platform::kGooglePlay);
  install(kWallet);
  install(Platform::kCMGC);
  buy(Platform::kGooglePlay);
  buy(kWallet);
  buy(Platform::kCMGC);
  // The wallet shows only "start", as it waits for its payment page. CMGC has no receipt, which
  // leaves "paid " with nothing after it.
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "paid order", "start", "start", "paid "));

  // Neither the MOL card nor platform 1 has a purchase under way, so these answers must leave the
  // three waiting ones alone.
  openMolPage(Platform::kMOLPointsCard);
  const auto nobodys = decoded<AppStoreVerifyPurchaseRes>(json(R"({"purchasePlatform": 1, "productId": "coins"})"));
  ShopMan::routeVerifyAnswer(true, &nobodys);
  EXPECT_THAT(takeCallbacks(), IsEmpty());

  // The record is of Google Play's type but names another platform. The purchase on the named
  // platform fails, while Google Play's own goes on waiting for the verdict below.
  const auto foreign = decoded<GooglePlayVerifyPurchaseRes>(json(R"({"purchasePlatform": 8, "productId": "coins"})"));
  ShopMan::routeVerifyAnswer(true, &foreign);
  // A wallet that is switched off before its page arrives fails the purchase, as nothing has been
  // paid yet. After the payment, deactivation no longer stops a delivery.
  ShopMan::activateShopMan(kWallet, false);
  openMolPage(kWallet);
  EXPECT_THAT(takeCallbacks(), ElementsAre("failed", "failed"));

  const auto verdict = decoded<GooglePlayVerifyPurchaseRes>(
      json(R"({"purchasePlatform": 2, "productId": "coins", "orderId": "order"})"));
  ShopMan::routeVerifyAnswer(true, &verdict);
  EXPECT_THAT(takeCallbacks(), ElementsAre("delivered 50000 order"));
}

TEST_F(ShopTest, BuyingAProductThatIsGoneFails) {
  install(Platform::kFortumo);
  buy(Platform::kFortumo, "gone");
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
  EXPECT_THAT(java.calls("FortumoPay.pay"), IsEmpty());
}

TEST_F(ShopTest, ResultWithoutAPurchaseDoesNoHarm) {
  // Both values are tried, so that a success and a failure alike arrive with no purchase to belong
  // to.
  for (const int result : {0, 1}) {
    GooglePlayPurchaseHelper::getInstance()->finishPurchase(result, nullptr);
    GooglePlayPurchaseHelper::getInstance()->finishConsume(result, nullptr);
    GooglePlayPurchaseHelper::getInstance()->finishQueryInventory(result, nullptr);
    MOLPurchaseHelper::getInstance()->onFinishPay(result != 0, "");
    MyCardPurchaseHelper::getInstance()->onFinishPay();
    FortumoPurchaseHelper::getInstance()->onFinishPay(result, "", 1, "", "", "", "5", "");
    BSharkPurchaseHelper::getInstance()->onFinishPay("0" + std::to_string(result), "order", "");
  }
  // With a catalogue installed, the purchase is the one thing that the page lacks.
  install(Platform::kMOLPointsWallet);
  openMolPage(Platform::kMOLPointsWallet);
  EXPECT_THAT(takeCallbacks(), IsEmpty());
  EXPECT_THAT(java.calls("MOLPay"), IsEmpty());

  // CMGC differs from the helpers above: its result is reported as a failure even with no
  // purchase, but still sends no request.
  CMGCPurchaseHelper::getInstance()->onBillingResult(0, "");
  EXPECT_THAT(takeCallbacks(), ElementsAre("failed"));
  EXPECT_THAT(requests, IsEmpty());
}

TEST_F(ShopTest, CarrierResultAfterTheDeliveryAsksForNoSecondOne) {
  for (const int platform : {Platform::kBShark, Platform::kCMGC}) {
    install(platform);
    buy(platform);
    verify(platform);
  }
  // The purchases above left their own requests, which would hide one sent by the repeated
  // results.
  requests.clear();
  BSharkPurchaseHelper::getInstance()->onFinishPay("00", "order", "");
  CMGCPurchaseHelper::getInstance()->onBillingResult(0, "");
  EXPECT_THAT(requests, IsEmpty());
}

TEST_F(ShopTest, SandboxSaysThatItChargesNothingAndCanBeDeclined) {
  install(Platform::kCMGC);
  // The fixture answers dialogs with "1", which confirms. "0" declines, and the purchase ends as a
  // failed one.
  java.setReply("Dialog.button", "0");
  buy(Platform::kCMGC);
  EXPECT_THAT(java.calls("Dialog"), ElementsAre(testing::HasSubstr("no money is charged")));
  EXPECT_THAT(takeCallbacks(), ElementsAre("start", "failed"));
}

TEST_F(ShopTest, BridgesThatTheGameLeavesUnusedReachJava) {
  java.clearCalls();
  MyCardPurchaseHelper::getInstance()->changeRealm("1", "东");
  MyCardPurchaseHelper::getInstance()->changeCharacter("2", "Ann");
  EXPECT_THAT(java.calls(), ElementsAre("MyCardPay.changeRealm(1, 东)", "MyCardPay.changeCharacter(2, Ann)"));
  EXPECT_TRUE(CMGCPurchaseHelper::getInstance()->isMusicEnabled());

  // The listener writes to info by reference, so info is declared first and outlives the
  // subscription.
  BSPayInfo info;
  auto* helper = BSharkPurchaseHelper::getInstance();
  const Subscription listening = helper->subscribe(kEventTypeBSharkOnGetPayInfo, [&](WEvent* event) {
    info = static_cast<BSharkOnGetPayInfoEvent*>(event)->payInfo;
  });
  helper->getPayInfo();
  // The pay info comes back as an event, so info is filled only once Java has settled.
  java.settle();
  EXPECT_EQ(info.errorCode, "00");
  EXPECT_EQ(info.orderId, "order");
  // FieldsAre compares by position, so the values follow the order in which the record declares
  // its members.
  EXPECT_THAT(info.psmsInfoList,
              ElementsAre(testing::FieldsAre("100", "coins", "USD", "0.99", "SANDBOX", "1", "0000")));
}

TEST(ShopRecords, FlagsAreNumbersAndAWronglyTypedMemberFails) {
  // A flag may come as a number or as a boolean: 2 reads as true, and useSms is written back as a
  // number. The missing type falls back to coins.
  const auto product = decoded<CMGCProduct>(json(R"({"bestValue": 2, "useSms": true})"));
  EXPECT_EQ(product.type, ShopProduct::kCoins);
  EXPECT_TRUE(product.bestValue);
  Json::Value written;
  JsonStream(written).push(product);
  EXPECT_TRUE(written["useSms"].isIntegral());

  // A text in place of a list gives an empty list, whereas a text in place of a number throws.
  EXPECT_THAT(decoded<BSharkVerifyPurchaseRes>(json(R"({"orderIds": "a"})")).orderIds, IsEmpty());
  EXPECT_THROW(decoded<MOLVerifyPurchaseRes>(json(R"({"amount": "5"})")), Json::Exception);
}

}  // namespace
}  // namespace test
