/*
 * Looks up shop managers by purchase platform id in two shared maps, the supported ones and the
 * active ones, and hands work and server answers to the manager found. Start-up fills the
 * supported map, and the code here switches a manager by changing the active map alone, so one
 * that is off can still be reached. Begin answers go through the active map, while verify answers
 * and lost answers go through the supported one.
 */
#include "platform/engine/base/Log.h"
#include "services/shop/ShopMan.h"
#include "services/shop/records/ShopAnswers.h"

namespace tav {
namespace {

// Looks up without inserting. `operator[]` would add a null entry for an unknown platform, and the
// loops over these maps call through each pointer unchecked.
ShopMan* find(const std::map<int, ShopMan*>& shops, int purchasePlatform) {
  const auto found = shops.find(purchasePlatform);
  return found == shops.end() ? nullptr : found->second;
}

}  // namespace

bool ShopMan::setShopReqToServerCallbacks(const std::map<int, Sender>& senders) {
  for (const auto& [platform, shop] : _supportedShopMans) {
    const auto sender = senders.find(platform);
    // The managers with lower platform ids have received their sender by now and keep it, although
    // the result is false.
    if (sender == senders.end()) return false;
    shop->_shopReqToServerCallback = sender->second;
  }
  return true;
}

ShopMan* ShopMan::getSupportedShopMan(int purchasePlatform) { return find(_supportedShopMans, purchasePlatform); }

ShopMan* ShopMan::getActiveShopMan(int purchasePlatform) { return find(_activeShopMans, purchasePlatform); }

void ShopMan::activateShopMan(ShopMan* shop, bool active) {
  if (active) {
    _activeShopMans[shop->getPurchasePlatform()] = shop;
  } else {
    _activeShopMans.erase(shop->getPurchasePlatform());
  }
}

void ShopMan::activateShopMan(int purchasePlatform, bool active) {
  if (ShopMan* shop = getSupportedShopMan(purchasePlatform)) activateShopMan(shop, active);
}

bool ShopMan::getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& shops) {
  for (const auto& [platform, shop] : _activeShopMans) {
    if (shop->getProduct(productId)) shops.push_back(shop);
  }
  return !shops.empty();
}

void ShopMan::getSupportedPurchasePlatforms(std::vector<int>& purchasePlatforms) {
  for (const auto& [platform, shop] : _supportedShopMans) purchasePlatforms.push_back(shop->getPurchasePlatform());
}

void ShopMan::setPlayerLevel(int level) {
  _playerLevel = level;
  checkActivateShopMans();
}

void ShopMan::checkActivateShopMans() {
  // Runs over the supported managers rather than the active ones, so that one which is off is
  // checked too.
  for (const auto& [platform, shop] : _supportedShopMans) shop->checkActivate();
}

void ShopMan::checkUnfinishedPurchases() {
  // A copy: a delivery on the way may change which managers are active.
  const std::map<int, ShopMan*> shops = _activeShopMans;
  for (const auto& [platform, shop] : shops) shop->doCheckUnfinishedPurchases();
}

// `answer` is read for its platform whatever `ok` says, so a refusal needs an answer object as
// well.
void ShopMan::routeBeginAnswer(bool ok, const ShopBeginPurchaseRes* answer) {
  if (ShopMan* shop = getActiveShopMan(answer->purchasePlatform)) {
    shop->onBeginPurchase(ok, answer);
    return;
  }
  engine::log("error:ShopMan::routeBeginAnswer no active shop for platform ", answer->purchasePlatform);
  // The platform may still be supported, and its manager may have been switched off after it sent
  // the request. The call below searches the supported map and so still finds it.
  onServerAnswerLost(answer->purchasePlatform);
}

void ShopMan::routeVerifyAnswer(bool ok, const ShopVerifyPurchaseRes* answer) {
  if (ShopMan* shop = getSupportedShopMan(answer->purchasePlatform)) {
    shop->onVerifyPurchase(ok, answer);
    return;
  }
  engine::log("error:ShopMan::routeVerifyAnswer no shop for platform ", answer->purchasePlatform);
}

void ShopMan::onServerAnswerLost(int purchasePlatform) {
  ShopMan* shop = getSupportedShopMan(purchasePlatform);
  // The stage guards a purchase that is not at the server: in `kPaying` the payment goes on, and
  // in `kIdle` there is no wait to end.
  if (shop && shop->_stage == Stage::kAskingServer) shop->endUnanswered();
}

}  // namespace tav
