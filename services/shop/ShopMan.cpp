/*
 * Takes a purchase from the player's choice to the delivery, while doBuyProduct leaves the payment
 * itself to the platform. buyProduct starts it, finishPayment and submitPayment book the paid
 * order in the ledger and send its proof, and onPostVerifyPurchaseSuccess delivers on a good
 * verdict. _stage follows the one purchase that the player is waiting for, whereas the ledger may
 * hold several paid orders. A verdict can therefore deliver an order without touching the stage.
 */
#include "services/shop/ShopMan.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/util/ClientUtils.h"
#include "platform/engine/base/Log.h"
#include "services/shop/records/ShopAnswers.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {
namespace {

/// The number that starts at the text's first digit, whatever the locale; 0 without one.
double readPrice(std::string_view text) {
  double price = 0;
  const size_t firstDigit = text.find_first_of("0123456789");
  // "US$4.99" is read from the 4 and gives 4.99; a number out of range leaves `price` at 0.
  if (firstDigit != std::string_view::npos) std::from_chars(text.data() + firstDigit, text.data() + text.size(), price);
  return price;
}

}  // namespace

void ShopMan::listProducts(std::vector<const ShopProduct*> products) {
  _products = std::move(products);
  // The list must not be empty, and the first product's currency stands for the whole catalogue.
  _currency = _products.front()->currency;
  _prices.clear();
  // _prices runs parallel to _products, so one index serves both.
  for (const ShopProduct* product : _products) _prices.push_back(readPrice(product->price));
}

std::optional<unsigned> ShopMan::indexOf(const std::string& productId) const {
  for (unsigned index = 0; index < _products.size(); ++index) {
    // If an id is listed twice, the first entry wins.
    if (_products[index]->productId == productId) return index;
  }
  return std::nullopt;
}

const ShopProduct* ShopMan::getProduct(const std::string& productId) const {
  const auto index = indexOf(productId);
  return index ? _products[*index] : nullptr;
}

int64_t ShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* /*answer*/, const ShopProduct* product,
                                                int percent) const {
  // Widening comes before the multiplication, so a large quantity cannot overflow an int. A
  // percent equal to kNoDiscount leaves the quantity unchanged, twice that turns 60 into 120, and
  // fractions are cut off.
  return int64_t{product->quantity} * percent / kNoDiscount;
}

bool ShopMan::canActivate() const { return _shopReqToServerCallback && _playerLevel >= _activeLevel; }

void ShopMan::checkActivate() {
  const bool active = !_products.empty() && canActivate();
  if (active) {
    onActivate();
  } else {
    onDeactivate();
  }
  activateShopMan(this, active);
}

void ShopMan::buyProduct(const ShopProduct* product) {
  if (!_shopReqToServerCallback) return;
  // The start is announced before the checks, so a failure reported below always follows a start.
  if (_buyProductStartCallback) _buyProductStartCallback();

  // The caller's product serves only for its id; everything else comes from the installed
  // catalogue.
  const ShopProduct* listed = product ? getProduct(product->productId) : nullptr;
  if (!listed) {
    engine::log("error:ShopMan::buyProduct the product is not in the catalogue");
    failPurchase();
    return;
  }
  // Asked before the payment, so that nobody pays for goods that cannot be delivered.
  if (_canDeliverCallback && !_canDeliverCallback(*listed)) {
    failPurchase();
    return;
  }
  // A copy, because a new catalogue may replace the listed products while the payment is running.
  _buyingProduct = *listed;
  _stage = Stage::kPaying;
  doBuyProduct(listed);
}

bool ShopMan::isBuying(const std::string& productId) const {
  // The stage has to be checked too, since _buyingProduct stays set after a purchase has failed.
  return _stage != Stage::kIdle && _buyingProduct && _buyingProduct->productId == productId;
}

void ShopMan::failPurchase() {
  // The stage is reset before the callback, so a listener that starts a new purchase does not have
  // its stage overwritten.
  _stage = Stage::kIdle;
  if (_buyProductFailedCallback) _buyProductFailedCallback();
}

void ShopMan::endUnanswered() {
  // A player told that a paid purchase failed may pay again, though its kept proof will still deliver it.
  const bool deliverable = _ledger.find(getPurchasePlatform(), _buyingOrder).has_value();
  // The purchase counts as kept only if the ledger can still deliver the order and its proof is
  // kept; otherwise it is a plain failure.
  if (!deliverable || !keepsProof(_buyingOrder)) return failPurchase();
  _stage = Stage::kIdle;
  if (_purchaseKeptCallback) _purchaseKeptCallback();
}

bool ShopMan::sendToServer(ShopServerReq& request) {
  if (!_shopReqToServerCallback) return false;
  request.countryCode = ClientUtils::getISOCountryCode();
  _shopReqToServerCallback(request);
  return true;
}

void ShopMan::finishPayment(bool paid, ShopVerifyPurchaseReq& request, const std::string& receipt) {
  if (!_buyingProduct) return;
  request.productId = _buyingProduct->productId;
  if (paid) {
    // The stage may have gone idle in the meantime, and submitPayment moves it on only while
    // isBuying holds.
    _stage = Stage::kPaying;
    submitPayment(request, receipt);
  } else {
    onPostBuyProductFailed(request.productId);
  }
}

void ShopMan::submitPayment(ShopVerifyPurchaseReq& request, const std::string& receipt) {
  // The order is booked before the request goes out, so a verdict that arrives during the sending
  // already finds it.
  _ledger.expect({getPurchasePlatform(), request.productId, receipt});
  // A proof for a product that the player is not buying now leaves the stage alone.
  if (isBuying(request.productId)) {
    _stage = Stage::kAskingServer;
    _buyingOrder = receipt;
  }
  if (sendToServer(request)) onPostBuyProductSuccess(request.productId, receipt);
}

void ShopMan::onPostBuyProductSuccess(const std::string& productId, const std::string& receipt) {
  const auto index = indexOf(productId);
  if (index && _postBuyProductSuccessCallback) _postBuyProductSuccessCallback(this, _products[*index], *index, receipt);
}

void ShopMan::onPostBuyProductFailed(const std::string& /*productId*/) { failPurchase(); }

void ShopMan::onBeginPurchase(bool ok, const ShopBeginPurchaseRes* answer) {
  if (!answer || !understandsBegin(*answer)) {
    engine::log("error:ShopMan::onBeginPurchase the answer is not of platform ", getPurchasePlatform());
    onServerAnswerLost(getPurchasePlatform());
    return;
  }
  if (!ok) failPurchase();
  // The platform's hook runs after a refusal as well, once failPurchase has reset the stage.
  onPostBeginPurchase(ok, answer);
}

void ShopMan::onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  if (!answer || !understandsVerify(*answer)) {
    engine::log("error:ShopMan::onVerifyPurchase the answer is not of platform ", getPurchasePlatform());
    onServerAnswerLost(getPurchasePlatform());
    return;
  }
  if (!ok) failPurchase();
  onPostVerifyPurchase(ok, answer);
}

void ShopMan::onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* answer, const std::string& receipt) {
  const std::string& productId = answer->productId;
  const auto index = indexOf(productId);
  if (!index) {
    engine::log("error:ShopMan::onPostVerifyPurchaseSuccess no product ", productId);
    if (_stage == Stage::kAskingServer) endUnanswered();
    return;
  }
  // With an empty receipt this finds the oldest undelivered order of the product.
  const auto order = _ledger.find(getPurchasePlatform(), productId, receipt);
  if (!order) {
    engine::log("error:ShopMan::onPostVerifyPurchaseSuccess no paid order awaits this verdict for ", productId);
    // With no other order of the product awaited, no other verdict will come for a player who waits for one.
    const bool awaitsOther = _ledger.find(getPurchasePlatform(), productId, "").has_value();
    if (_stage == Stage::kAskingServer && isBuying(productId) && !awaitsOther) endUnanswered();
    return;
  }
  const ShopProduct* product = _products[*index];
  // Without a receiver for the goods the order must not be booked as delivered, so it stays
  // awaited.
  if (!_verifyPurchaseSuccessCallback) return;
  if (_canDeliverCallback && !_canDeliverCallback(*product)) {
    // The order stays awaited, so a receipt that is kept is presented again in a later run.
    engine::log("error:ShopMan::onPostVerifyPurchaseSuccess no room for ", productId);
    failPurchase();
    return;
  }

  // Worked out before the stage goes idle, since isBuying would say no afterwards; the callback is
  // told whether the player was waiting for this order's product.
  const bool awaited = _stage == Stage::kAskingServer && isBuying(productId);
  if (awaited) _stage = Stage::kIdle;
  // The entry and the goods both go into the player's state before the one save that writes them,
  // so neither reaches the disk through that save without the other.
  _ledger.enter(*order);
  _verifyPurchaseSuccessCallback(this, answer, product, *index, order->id, awaited);
  // The platform hears of the delivery only once it is on disk; after a failed save
  // onDeliverySaved is not called.
  if (_ledger.save()) onDeliverySaved(order->id);
}

// Returns a copy of the order that was dropped, or nothing if none was awaited. A receipt
// identifies the order by itself; without one, the oldest undelivered order of the product is
// taken.
std::optional<PurchaseLedger::Order> ShopMan::forgetOrder(const ShopVerifyPurchaseRes& answer,
                                                          const std::string& receipt) {
  // A refusal need not name the product correctly, as nothing is granted on its word.
  auto order = receipt.empty() ? _ledger.find(getPurchasePlatform(), answer.productId, receipt)
                               : _ledger.find(getPurchasePlatform(), receipt);
  if (order) _ledger.forget(*order);
  return order;
}

}  // namespace tav
