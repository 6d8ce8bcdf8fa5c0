/*
 * Joins the shops to the game through static callbacks and senders, which connectShops installs in
 * ShopMan. A request leaves through the sender of its platform, which wraps it in a message and
 * hands it to MsgMan. Once the shop reports a verified order, deliverVerifiedPurchase hands over
 * the goods, opens what the product unlocks, announces the purchase and switches off the ads. The
 * goods go straight into the player state in Game, which also holds the ledger of delivered
 * orders, so both are saved together.
 */
#include "game/flow/Purchases.h"

#include "core/app/PlatformIds.h"
#include "core/res/Localization.h"
#include "game/data/Coins.h"
#include "game/data/event/EventMan.h"
#include "game/data/items/ItemManager.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/flow/Screens.h"
#include "game/flow/Track.h"
#include "game/flow/messages/MsgMan.h"
#include "services/ads/AdLogicMan.h"
#include "services/shop/ShopMan.h"

namespace purchases {
namespace {

using tav::PurchasePlatform;
using tav::ShopMan;
using tav::ShopProduct;

Game& game() { return *Game::getInstance(); }

// The message type is a template argument rather than a parameter, so each instance is a plain
// function of one request and fits the table of senders in connectShops.
template <C2SType type>
void sendVerifyPurchase(const tav::ShopServerReq& request) {
  // The cast gives null for a request of another kind, and then nothing is sent.
  const auto* proof = dynamic_cast<const tav::ShopVerifyPurchaseReq*>(&request);
  if (!proof) return;
  C2SVerifyPurchase message(type, *proof);
  MsgMan::getInstance()->verifyPurchase(message);
}

constexpr auto sendAppStoreVerifyPurchase = sendVerifyPurchase<kC2SAppStoreVerifyPurchase>;
constexpr auto sendGooglePlayVerifyPurchase = sendVerifyPurchase<kC2SGooglePlayVerifyPurchase>;
constexpr auto sendMyCardVerifyPurchase = sendVerifyPurchase<kC2SMyCardVerifyPurchase>;
constexpr auto sendFortumoVerifyPurchase = sendVerifyPurchase<kC2SFortumoVerifyPurchase>;
constexpr auto sendBSharkVerifyPurchase = sendVerifyPurchase<kC2SBSharkVerifyPurchase>;
constexpr auto sendCMGCVerifyPurchase = sendVerifyPurchase<kC2SCMGCVerifyPurchase>;

// Serves both steps of a MOL purchase: a request that opens one is sent as a begin message, and
// anything else is tried as a verification.
void sendMOLPurchaseReq(const tav::ShopServerReq& request) {
  if (const auto* opening = dynamic_cast<const tav::ShopBeginPurchaseReq*>(&request)) {
    C2SBeginPurchase message(kC2SMOLBeginPurchase, *opening);
    MsgMan::getInstance()->beginPurchase(message);
  } else {
    sendVerifyPurchase<kC2SMOLVerifyPurchase>(request);
  }
}

// Has no time-out because the wait for payment and server has no fixed length; a later outcome
// replaces the text, or showPurchaseKept stops the indicator.
void showPurchaseProcessing() {
  Screens::getInstance()->showIndicator(tav::localized("purchase.process"), Screens::kNoTimeout);
}

void showOutcome(const char* key) { Screens::getInstance()->showIndicator(tav::localized(key), Screens::kBriefly); }

void showPurchaseFailed() { showOutcome("purchase.fail"); }

// Told in a popup, which stays until the player has read it: the busy indicator only flashes an outcome.
void showPurchaseKept() {
  Screens* screens = Screens::getInstance();
  screens->stopIndicator();
  LogicMan::getInstance()->showPurchaseNotice(screens->createPurchaseKeptPopup());
}

// Takes its function type from Track::purchaseStart, and purchaseCompleted is passed through it
// too, so the two must keep the same signature. `position` is the index of the product in the
// shop's price list and must lie within it.
void track(decltype(&Track::purchaseStart) report, const ShopMan& shop, const ShopProduct& product, unsigned position,
           const std::string& orderId) {
  // Only coin packs report credits; for an item package they are 0, though its quantity may be
  // larger.
  const float credits = product.type == ShopProduct::kCoins ? static_cast<float>(product.quantity) : 0;
  report(orderId, PurchasePlatform::getPurchasePlatformName(shop.getPurchasePlatform()),
         static_cast<float>(shop.prices()[position]), shop.currency(), std::to_string(product.type), product.productId,
         1, credits);
}

void trackPurchaseStarted(ShopMan* shop, const ShopProduct* product, unsigned position, const std::string& orderId) {
  track(Track::purchaseStart, *shop, *product, position, orderId);
}

/// Empty for an item that the tuning does not define.
ItemData itemsOf(const ShopProduct& package) {
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(package.itemId);
  return config ? config->createItemData(saturate<int>(package.quantity)) : ItemData();
}

// Asked of the game by the shop through _canDeliverCallback. Only item packages can be turned
// down, for want of room in the inventory; coins always fit.
bool canDeliver(const ShopProduct& product) {
  return product.type != ShopProduct::kItemPackage || game().inventory.checkAddItem(itemsOf(product));
}

/// Returns the coins granted.
int64_t grantGoods(const ShopMan& shop, const tav::ShopVerifyPurchaseRes* verdict, const ShopProduct& product) {
  if (product.type == ShopProduct::kItemPackage) {
    game().inventoryNewItemFlag = true;
    game().inventory.addItem(itemsOf(product));
  } else if (product.type == ShopProduct::kCoins) {
    // Brings discountPercent up to date; the calculation on the next line reads it, so the two
    // must stay in this order.
    LogicMan::getInstance()->checkDiscount();
    const int64_t bought = shop.calculateBoughtVirtualCurrency(verdict, &product, game().discountPercent);
    // The addition stops at the largest int64_t, where a plain sum would overflow. The change is
    // made silently and announced by the event below, when listeners can already read the new
    // balance.
    game().setCoins(saturatingAdd(game().coins, bought), /*silent=*/true);
    game().hasBuyCoin2 = true;
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    return bought;
  }
  // Whatever is not a coin pack brings no coins, and the notice of a kept purchase is given this
  // 0.
  return 0;
}

// Taking the record out of the map means that buying the same product again finds nothing and
// unlocks no fish a second time. A product without a record gives an empty handle, which ends the
// method.
void unlockFishBoughtWith(const ShopProduct& product) {
  const auto special = game().specialProducts.extract(product.productId);
  if (!special || special.mapped().type != SpecialProductRecord::kUnlockFish) return;
  ExtraFishUnlockEvent event(special.mapped().data);
  // The fish is entered before the event goes out, so listeners already find it unlocked.
  game().unlockedExtraFish.insert(event.fishId);
  EventMan::getInstance()->dispatchEvent(&event);
}

// Protected spins add up over purchases: with 20 in the tuning and 5 left from the last one, the
// player has 25. A tuning of 0 or less leaves the count as it is.
void grantBuyersFavours() {
  const int protectedSpins = ConfigMan::getInstance()->purchaseProtectProbTimes;
  if (protectedSpins > 0)
    game().purchaseProtectProbTimes = saturatingAdd(game().purchaseProtectProbTimes, protectedSpins);
  // Must be set before measureForAds is called, which reads it; otherwise a first purchase would
  // be reported to the ad rules as 0.
  game().adFree = true;
  tav::AdLogicMan::getInstance()->onPurchase(measureForAds());
}

/// The shop has booked the order in the player's state, and saves it with the goods once this returns. A player who
/// waits for the purchase sees the goods arrive; one whose purchase was kept is told what it has brought.
void deliverVerifiedPurchase(ShopMan* shop, const tav::ShopVerifyPurchaseRes* verdict, const ShopProduct* product,
                             unsigned position, const std::string& orderId, bool awaited) {
  track(Track::purchaseCompleted, *shop, *product, position, orderId);
  if (awaited) showOutcome("purchase.success");

  // Granted before the notice is built, because the notice tells how many coins the purchase
  // brought.
  const int64_t coins = grantGoods(*shop, verdict, *product);
  if (!awaited) {
    LogicMan::getInstance()->showPurchaseNotice(Screens::getInstance()->createPurchaseDeliveredPopup(*product, coins));
  }
  unlockFishBoughtWith(*product);
  BoughtProductEvent event(product);
  EventMan::getInstance()->dispatchEvent(&event);
  grantBuyersFavours();
}

}  // namespace

void connectShops() {
  ShopMan::_canDeliverCallback = canDeliver;
  ShopMan::_buyProductStartCallback = showPurchaseProcessing;
  ShopMan::_postBuyProductSuccessCallback = trackPurchaseStarted;
  ShopMan::_verifyPurchaseSuccessCallback = deliverVerifiedPurchase;
  ShopMan::_buyProductFailedCallback = showPurchaseFailed;
  ShopMan::_purchaseKeptCallback = showPurchaseKept;
  // The ledger works directly on the player's deliveredOrderIds. An entry is therefore written by
  // the same saveData as the goods, and a saved player never has one without the other.
  ShopMan::openLedger({
      .contains = [](const std::string& entry) { return game().deliveredOrderIds.contains(entry); },
      .enter = [](const std::string& entry) { game().deliveredOrderIds.insert(entry); },
      .save = [] { return LogicMan::getInstance()->saveData(); },
  });
  ShopMan::setShopReqToServerCallbacks({
      {PurchasePlatform::kAppStore, sendAppStoreVerifyPurchase},
      {PurchasePlatform::kGooglePlay, sendGooglePlayVerifyPurchase},
      {PurchasePlatform::kMOLPointsWallet, sendMOLPurchaseReq},
      {PurchasePlatform::kMOLPointsCard, sendMOLPurchaseReq},
      {PurchasePlatform::kMyCard, sendMyCardVerifyPurchase},
      {PurchasePlatform::kFortumo, sendFortumoVerifyPurchase},
      {PurchasePlatform::kBShark, sendBSharkVerifyPurchase},
      {PurchasePlatform::kCMGC, sendCMGCVerifyPurchase},
  });
}

// Turns the adFree flag into an amount that the ad rules can compare: with a threshold of 1000, a
// buyer counts as 1001 and anyone else as 0. The exact price paid plays no part.
int64_t measureForAds() {
  const int64_t threshold = tav::AdLogicMan::getInstance()->getConfig().purchaseVirtualCurrencyToDisableAd;
  return game().adFree ? saturatingAdd(threshold, 1) : 0;
}

}  // namespace purchases
