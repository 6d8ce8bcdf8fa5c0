/*
 * Sets up the shops for a test and plays the server and the player towards them. The constructor
 * prepares Java's replies, starts the shops, and hooks their senders and callbacks to requests and
 * _callbacks, where tests read them. install, buy and openMolPage act on a shop and then let Java
 * settle, while verify turns the latest request into the server's answer. kPlatforms picks the
 * record types by platform number, so the tests themselves need no templates.
 */
#include "tests/services/shop/Shops.h"

#include "core/stream/JsonText.h"
#include "services/shop/ShopStartUp.h"
#include "services/shop/records/ShopRequests.h"

namespace test {
namespace {

using namespace tav;

// Plain function pointers hide the record types, so that platforms with different ones fit into
// one map.
struct PlatformRecords {
  void (*install)(ShopMan& shop, const Json::Value& catalogue);
  void (*verify)(bool ok, const Json::Value& answer);
};

template <class Config, class Answer>
constexpr PlatformRecords kRecords{
    [](ShopMan& shop, const Json::Value& catalogue) {
      // The record lives only for this call, and the shop receives a pointer to it.
      const auto config = decoded<Config>(catalogue);
      shop.setShopConfig(&config);
    },
    [](bool ok, const Json::Value& members) {
      const auto answer = decoded<Answer>(members);
      ShopMan::routeVerifyAnswer(ok, &answer);
    },
};

// The two MOL shops have their own catalogue types but share an answer type, so the platform
// number in the answer tells them apart.
const std::map<int, PlatformRecords> kPlatforms = {
    {Platform::kGooglePlay, kRecords<GooglePlayShopConfig, GooglePlayVerifyPurchaseRes>},
    {Platform::kMOLPointsWallet, kRecords<MOLPointsWalletShopConfig, MOLVerifyPurchaseRes>},
    {Platform::kMOLPointsCard, kRecords<MOLPointsCardShopConfig, MOLVerifyPurchaseRes>},
    {Platform::kMyCard, kRecords<MyCardShopConfig, MyCardVerifyPurchaseRes>},
    {Platform::kFortumo, kRecords<FortumoShopConfig, FortumoVerifyPurchaseRes>},
    {Platform::kBShark, kRecords<BSharkShopConfig, BSharkVerifyPurchaseRes>},
    {Platform::kCMGC, kRecords<CMGCShopConfig, CMGCVerifyPurchaseRes>},
};

}  // namespace

Json::Value json(const std::string& text) {
  Json::Value value;
  // ASSERT_TRUE cannot be used in a function that returns a value, so a bad text fails the test
  // but the function still returns.
  EXPECT_TRUE(parseJson(text, value)) << text;
  return value;
}

// Quantities are in hundredths, so 50000 stands for 500 coins. The requestTimes of 3 is why a
// BShark purchase carries three order ids.
const std::string Shops::kCatalogue = R"({
  "gameId": "game", "companySecurityKey": "key", "isTestServer": 1, "serviceId": "service", "inAppSecret": "secret",
  "bsharkAppId": "app", "bsharkAppKey": "key",
  "products": [{
    "productId": "coins", "quantity": 50000, "price": "$4.99", "currency": "USD", "skuType": "inapp",
    "productDesc": "Coins", "displayNameOnReceipt": "Pile", "requestPrice": "2", "requestTimes": 3,
    "useSms": 1, "isRepeated": 0, "billingIndex": "007"
  }]
})";

Shops::Shops() {
  java.setReply("Dialog.button", "1");
  for (const std::string service : {"GoogleIAB", "FortumoPay", "BSPay"}) java.setReply(service + ".orderId", "order");

  std::set<int> platforms;
  std::map<int, ShopMan::Sender> senders;
  for (const auto& [platform, records] : kPlatforms) {
    platforms.insert(platform);
    // Each request becomes a new JSON element at the end, which is why verify and the tests look
    // at requests.back().
    senders[platform] = [this](const ShopServerReq& request) { JsonStream(requests.emplace_back()).push(request); };
  }
  startShopMans(platforms);
  ShopMan::setShopReqToServerCallbacks(senders);

  ShopMan::_buyProductStartCallback = [this] { _callbacks.emplace_back("start"); };
  ShopMan::_buyProductFailedCallback = [this] { _callbacks.emplace_back("failed"); };
  ShopMan::_purchaseKeptCallback = [this] { _callbacks.emplace_back("kept"); };
  ShopMan::_postBuyProductSuccessCallback = [this](ShopMan*, const ShopProduct*, unsigned, const std::string& receipt) {
    _callbacks.push_back("paid " + receipt);
  };
  ShopMan::_verifyPurchaseSuccessCallback = [this](ShopMan* seller, const ShopVerifyPurchaseRes* answer,
                                                   const ShopProduct* product, unsigned index,
                                                   const std::string& receipt, bool awaited) {
    // The index has to fit the catalogue of the moment of delivery, which may have replaced the
    // one that the product was bought from.
    EXPECT_EQ(seller->products().at(index), product);
    // The discount is read at delivery: 50000 gives 75000 at 150 percent.
    const int64_t coins = seller->calculateBoughtVirtualCurrency(answer, product, ShopMan::discountPercent());
    _callbacks.push_back((awaited ? "delivered " : "delivered later ") + std::to_string(coins) + " " + receipt);
  };
  // The ledger is kept in deliveredOrders, and save reports success without writing.
  ShopMan::openLedger({
      .contains = [this](const std::string& entry) { return deliveredOrders.contains(entry); },
      .enter = [this](const std::string& entry) { deliveredOrders.insert(entry); },
      .save = [] { return true; },
  });
  // The calls made at the start are finished here, so that they do not mix with those of the test.
  java.settle();
}

void Shops::install(int platform, const std::string& catalogue) {
  kPlatforms.at(platform).install(shop(platform), json(catalogue));
  // The new catalogue may change whether the shop qualifies, so its activation is checked before
  // Java settles.
  shop(platform).checkActivate();
  java.settle();
}

void Shops::buy(int platform, const std::string& productId) {
  // An unknown id gives a null product, which buyProduct reports as a failed purchase.
  shop(platform).buyProduct(shop(platform).getProduct(productId));
  java.settle();
}

void Shops::openMolPage(int platform, const std::string& url) {
  MOLBeginPurchaseRes answer;
  answer.purchasePlatform = platform;
  answer.paymentUrl = url;
  answer.returnUrl = "https://pay.example/back";
  answer.paymentId = "payment";
  ShopMan::routeBeginAnswer(true, &answer);
  java.settle();
}

void Shops::pay(int platform) {
  buy(platform);
  if (platform == Platform::kMOLPointsWallet || platform == Platform::kMOLPointsCard) openMolPage(platform);
}

void Shops::verify(int platform, bool ok, const std::string& changes) {
  // This leaves only verify when it fails, and the calling test runs on.
  ASSERT_FALSE(requests.empty());
  // The answer is a copy, so the recorded request stays as it was sent.
  Json::Value answer = requests.back();
  answer["purchasePlatform"] = platform;
  const Json::Value changed = json(changes);
  // A change replaces a whole top-level member and comes after the platform number, so it can
  // override that too.
  for (const std::string& name : changed.getMemberNames()) answer[name] = changed[name];
  kPlatforms.at(platform).verify(ok, answer);
}

}  // namespace test
