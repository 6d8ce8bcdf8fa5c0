/*
 * Opens the shop with the best discount now in effect, and keeps gifts back while a purchase
 * notice is up. openShop refreshes the discount before it creates the popup. showPurchaseNotice
 * sets the flag that stops showReward, and onPurchaseNoticeLeft clears it and lets a waiting gift
 * appear.
 */
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"
#include "game/flow/Track.h"
#include "game/flow/logic/Neighbours.h"
#include "services/shop/ShopMan.h"

using namespace neighbours;

void LogicMan::checkDiscount() {
  if (!game().serverTimeKnown) return;
  // Starts from none, so that an offer no longer in effect is dropped.
  game().discountPercent = Game::kNoDiscount;
  game().discountNotifyId = 0;

  const NotificationMan* notifications = NotificationMan::getInstance();
  for (const auto& [id, config] : notifications->configs()) {
    const auto offer = tables().discountPercents.find(id);
    // Only a strictly higher percent replaces the choice: of 20, 50 and 50, the first 50 wins.
    const bool isBetter = offer != tables().discountPercents.end() && offer->second > game().discountPercent;
    if (!isBetter || !notifications->checkEffective(config)) continue;
    game().discountPercent = offer->second;
    game().discountNotifyId = id;
  }
  tav::ShopMan::setDiscountPercent(game().discountPercent);
}

void LogicMan::chooseAndOpenShop() {
  const auto& shops = tav::ShopMan::activeShopMans();
  // A single active shop opens directly, several let the player choose, and none opens nothing.
  if (shops.size() == 1) openShop(shops.begin()->second);
  if (shops.size() > 1) Screens::present(screens().createPurchasePlatformPopup());
}

void LogicMan::openShop(tav::ShopMan* shop) {
  const bool hasProducts = !shop->products().empty();
  if (hasProducts) {
    checkDiscount();
    Screens::present(screens().createShopPopup(*shop));
  }
  Track::openShop(hasProducts);
}

void LogicMan::showPurchaseNotice(const engine::Ref<engine::Node>& notice) {
  _purchaseNoticeOnOffer = true;
  Screens::present(notice);
}

void LogicMan::onPurchaseNoticeLeft() {
  _purchaseNoticeOnOffer = false;
  showReward();
}
