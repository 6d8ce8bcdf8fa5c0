/*
 * Collects the SMS payments of one product, one after another, and has the server verify their
 * order ids in a single request. Each paid result either starts the next payment or, when enough
 * ids are there, submits the proof. A refused request is sent again for a limited time while the
 * ledger still awaits its order; otherwise the order is forgotten.
 */
#include "services/shop/bshark/BSharkShopMan.h"

#include "core/util/Time.h"

namespace tav {
namespace {

/// The carrier may tell the server of an SMS payment minutes after the player made it.
constexpr int64_t kResendSeconds = 600;

// Joins the ids into the one text that stands for the order: "a" and "b" give "a&b", and no ids
// give an empty text. The ledger is searched with this text, so the separator and the sequence of
// ids must be the same at payment and at verdict.
std::string receiptOf(const std::vector<std::string>& orderIds) {
  std::string receipt;
  for (const std::string& orderId : orderIds) receipt += orderId + "&";
  if (!receipt.empty()) receipt.pop_back();
  return receipt;
}

}  // namespace

BSharkShopMan* BSharkShopMan::getInstance() {
  static engine::Immortal<BSharkShopMan> instance;
  return instance.get();
}

void BSharkShopMan::init() {
  listen(BSharkPurchaseHelper::getInstance(), kEventTypeBSharkOnFinishPay, &BSharkShopMan::onFinishBuyProduct);
}

void BSharkShopMan::onCatalogueInstalled(const BSharkShopConfig& catalogue) {
  if (catalogue.bsharkAppId.empty() || catalogue.bsharkAppKey.empty()) return;
  BSharkPurchaseHelper::getInstance()->init(catalogue.bsharkAppId, catalogue.bsharkAppKey);
}

void BSharkShopMan::doBuyProduct(const ShopProduct* product) {
  const auto& terms = *static_cast<const Product*>(product);
  _requestPrice = terms.requestPrice;
  _requestTimes = terms.requestTimes;
  // Ids left from an earlier, broken-off purchase would otherwise count towards this one.
  _orderIds.clear();
  if (_requestTimes < 0) {
    engine::log("error:BSharkShopMan::doBuyProduct negative number of payments for ", product->productId);
    onPostBuyProductFailed(product->productId);
    return;
  }
  payOnce();
}

void BSharkShopMan::payOnce() {
  // Counted before the call, so that a result which arrives while `pay` is still running is
  // already expected.
  ++_openPayments;
  BSharkPurchaseHelper::getInstance()->pay(_requestPrice);
}

void BSharkShopMan::onFinishBuyProduct(const BSharkOnFinishPayEvent& event) {
  if (_openPayments == 0) return;
  --_openPayments;
  if (event.resultCode != BSharkOnFinishPayEvent::kPaid) {
    onPostBuyProductFailed(_buyingProduct->productId);
    return;
  }
  if (!_shopReqToServerCallback) return;

  _orderIds.push_back(event.orderId);
  // With three payments required, the first and second result each start another payment, and the
  // third goes on to the request.
  if (std::ssize(_orderIds) < _requestTimes) {
    payOnce();
    return;
  }
  BSharkVerifyPurchaseReq request;
  request.productId = _buyingProduct->productId;
  request.orderIds = _orderIds;
  // Copied before the request is handed over, because `sendToServer` writes into the request it is
  // given. A resend also works on a fresh copy of this one.
  _unconfirmed = request;
  _firstVerifyTime = Time::getTimeInSeconds();
  finishPayment(/*paid=*/true, request, receiptOf(_orderIds));
}

void BSharkShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  const std::string named = receiptOf(static_cast<const BSharkVerifyPurchaseRes*>(answer)->orderIds);
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, named);
    return;
  }
  const bool awaited =
      _unconfirmed && _ledger.find(getPurchasePlatform(), _unconfirmed->productId, receiptOf(_unconfirmed->orderIds));
  // The refusal itself triggers the resend; no timer runs here. With a first request at second
  // 1000, a refusal at 1599 is answered with a resend, and one at 1600 gives the order up.
  if (awaited && Time::getTimeInSeconds() < _firstVerifyTime + kResendSeconds) {
    BSharkVerifyPurchaseReq request = *_unconfirmed;
    sendToServer(request);
  } else {
    forgetOrder(*answer, named);
  }
}

}  // namespace tav
