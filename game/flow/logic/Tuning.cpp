/*
 * Puts tuning and the built-in shop catalogue into effect. setServerConfig is the one way in for a
 * ServerConfig, and the defaults pass through it too, so both are treated alike.
 * initGooglePlayShopConfigs wraps the built-in offers in an S2CGooglePlayShopConfig and hands it
 * to the processor registered for that message type, instead of filling the shop itself.
 */
#include "core/res/Localization.h"
#include "core/stream/Processor.h"
#include "core/util/Format.h"
#include "game/data/GameConfig.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"
#include "game/flow/logic/Neighbours.h"
#include "game/flow/messages/ServiceRecords.h"
#include "services/device/RateHelper.h"
#include "services/shop/ShopMan.h"

using namespace neighbours;

namespace {

/// A product of the built-in catalogue.
struct Offer {
  // A hidden product is still part of the catalogue; only its showInShop is false.
  enum Place { kHidden, kListed, kBestValue };

  // Appended to the configured prefix. The whole must equal the product id set up in Google Play,
  // or the store will not find it.
  const char* idSuffix;
  /// 0 for a pack of coins.
  int itemId;
  uint32_t quantity;
  // For coins, the smaller amount that quantity is set against; item packages leave it 0.
  uint32_t originQuantity;
  uint32_t discount;
  const char* price;
  Place place;
};

// The entries ending in "_discount" repeat the contents of a listed one at about half its price:
// ".goldpile07" is $99.99 listed and $49.99 discounted. They stay hidden, so the shop does not
// show both side by side.
constexpr Offer kGooglePlayOffers[] = {
    {".goldpile07", 0, 10'000'000, 5'000'000, 100, "$99.99", Offer::kBestValue},
    {".goldpile06", 0, 4'500'000, 2'500'000, 80, "$49.99", Offer::kListed},
    {".goldpile04", 0, 1'500'000, 1'000'000, 40, "$19.99", Offer::kListed},
    {".goldpile03", 0, 650'000, 500'000, 30, "$9.99", Offer::kListed},
    {".goldpile02", 0, 300'000, 250'000, 20, "$4.99", Offer::kListed},
    {".goldpile01", 0, 110'000, 100'000, 10, "$1.99", Offer::kListed},
    {".20spinsdoubleexpitempackage", 1, 5, 0, 0, "$9.99", Offer::kListed},
    {".20spinsdoublewinitempackage", 2, 5, 0, 0, "$9.99", Offer::kListed},
    {".100spinsdoubleexpitempackage", 3, 5, 0, 0, "$49.99", Offer::kListed},
    {".100spinsdoublewinitempackage", 4, 5, 0, 0, "$49.99", Offer::kListed},
    {".20spinsdoubleexpitempackage_discount", 1, 5, 0, 0, "$4.99", Offer::kHidden},
    {".20spinsdoublewinitempackage_discount", 2, 5, 0, 0, "$4.99", Offer::kHidden},
    {".goldpile07_discount", 0, 10'000'000, 5'000'000, 100, "$49.99", Offer::kHidden},
    {".goldpile06_discount", 0, 4'500'000, 2'500'000, 80, "$24.99", Offer::kHidden},
};

tav::GooglePlayProduct productOf(const Offer& offer) {
  tav::GooglePlayProduct product;
  product.productId = gameConfig().productIdPrefix + offer.idSuffix;
  product.type = offer.itemId == 0 ? tav::ShopProduct::kCoins : tav::ShopProduct::kItemPackage;
  product.itemId = offer.itemId;
  product.quantity = offer.quantity;
  product.originQuantity = offer.originQuantity;
  product.discount = offer.discount;
  product.price = offer.price;
  product.currency = "USD";
  product.bestValue = offer.place == Offer::kBestValue;
  product.showInShop = offer.place != Offer::kHidden;
  // Google Play lets a consumable be bought again once it has been consumed.
  product.skuType = tav::GooglePlayProduct::kConsumable;
  return product;
}

std::string rateMessage(int rewardCoins) {
  // Below 1 there is no reward to mention, so the text without an amount is used. Otherwise the
  // amount is shown in whole coins.
  if (rewardCoins < 1) return tav::localized("rate.msg");
  return tav::formatText(tav::localized("rate.msg2"), rewardCoins / kOneCoin);
}

}  // namespace

void LogicMan::initDefaultConfigs() { setServerConfig(defaultTuning()); }

void LogicMan::setServerConfig(const ServerConfig& config) {
  // Quitting comes first, and nothing else in this config is applied.
  if (config.quit) {
    saveAndQuit();
    return;
  }
  applyTuning(config);
  // Reads the reward from the tables and not from config, so it has to follow applyTuning.
  tav::RateHelper::getInstance()->setMessage(rateMessage(tables().rateRewardCoins));

  for (const Notification& notification : config.notifications) {
    // An entry that is not valid is an order to remove the notification with that id.
    if (notification.valid) {
      NotificationMan::getInstance()->addNotificationConfig(notification);
    } else {
      NotificationMan::getInstance()->removeNotification(notification.notifyId);
    }
  }

  tav::ShopMan::setPlayerLevel(game().level);
  tav::ShopMan::checkUnfinishedPurchases();
  // The list only switches platforms off; leaving one out of a later config does not switch it on
  // again here.
  for (const int platform : config.forbidPurchasePlatforms) tav::ShopMan::activateShopMan(platform, false);
}

void LogicMan::initGooglePlayShopConfigs() {
  S2CGooglePlayShopConfig message;
  for (const Offer& offer : kGooglePlayOffers) message.record.products.push_back(productOf(offer));
  tav::Processor::getProcessor(message.type)->process(&message);
}
