/*
 * Turns a set of platform ids into registered and initialised managers. Registration is finished
 * before the first `init` runs, so each `init` finds the supported map filled. Google Play is
 * switched on last.
 */
#include "services/shop/ShopStartUp.h"

#include "services/shop/bshark/BSharkShopMan.h"
#include "services/shop/cmgc/CMGCShopMan.h"
#include "services/shop/fortumo/FortumoShopMan.h"
#include "services/shop/googleplay/GooglePlayShopMan.h"
#include "services/shop/mol/MOLPointsCardShopMan.h"
#include "services/shop/mol/MOLPointsWalletShopMan.h"
#include "services/shop/mycard/MyCardShopMan.h"

namespace tav {
namespace {

// An id without a manager gives null, which the caller skips, so the set may list platforms that
// have no shop here.
ShopMan* shopManOf(int purchasePlatform) {
  switch (purchasePlatform) {
    case PurchasePlatform::kGooglePlay: return GooglePlayShopMan::getInstance();
    case PurchasePlatform::kMOLPointsWallet: return MOLPointsWalletShopMan::getInstance();
    case PurchasePlatform::kMOLPointsCard: return MOLPointsCardShopMan::getInstance();
    case PurchasePlatform::kMyCard: return MyCardShopMan::getInstance();
    case PurchasePlatform::kFortumo: return FortumoShopMan::getInstance();
    case PurchasePlatform::kBShark: return BSharkShopMan::getInstance();
    case PurchasePlatform::kCMGC: return CMGCShopMan::getInstance();
    default: return nullptr;
  }
}

}  // namespace

void startShopMans(const std::set<int>& purchasePlatforms) {
  for (const int platform : purchasePlatforms) {
    if (ShopMan* shop = shopManOf(platform)) ShopMan::_supportedShopMans[shop->getPurchasePlatform()] = shop;
  }
  for (const auto& [platform, shop] : ShopMan::_supportedShopMans) shop->init();
  // Goes through the supported map, so it changes nothing when Google Play was not in the set.
  ShopMan::activateShopMan(PurchasePlatform::kGooglePlay, true);
}

}  // namespace tav
