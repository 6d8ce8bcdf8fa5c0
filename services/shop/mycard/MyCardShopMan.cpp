/*
 * Sells through MyCard under transaction ids made up in the app. The catalogue supplies the
 * credentials that start the service, doBuyProduct draws an id and opens the payment, and the
 * finish event sends that same id for verification. The id is kept in _cpTxId between those two
 * steps, because the event does not bring it back.
 */
#include "services/shop/mycard/MyCardShopMan.h"

#include "core/util/CommonUtils.h"
#include "services/shop/mycard/MyCardPurchaseHelper.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {
namespace {

constexpr int kTransactionIdLength = 16;
constexpr char kTransactionIdAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

MyCardShopMan* MyCardShopMan::getInstance() {
  static engine::Immortal<MyCardShopMan> instance;
  return instance.get();
}

void MyCardShopMan::init() {
  listen(MyCardPurchaseHelper::getInstance(), kEventTypeMyCardOnFinishPay, &MyCardShopMan::onFinishBuyProduct);
}

void MyCardShopMan::onCatalogueInstalled(const MyCardShopConfig& catalogue) {
  // With either credential empty, the service is not started from this catalogue.
  if (catalogue.gameId.empty() || catalogue.companySecurityKey.empty()) return;
  MyCardPurchaseHelper::getInstance()->init(catalogue.gameId, catalogue.companySecurityKey,
                                            catalogue.isTestServer != 0);
}

void MyCardShopMan::doBuyProduct(const ShopProduct* product) {
  // Each purchase overwrites the id of the one before.
  CommonUtils::randomStr(_cpTxId, kTransactionIdLength, kTransactionIdAlphabet);
  const std::string& description = static_cast<const Product*>(product)->productDesc;
  MyCardPurchaseHelper::getInstance()->pay(description, product->price, _cpTxId, /*count=*/"1");
}

void MyCardShopMan::onFinishBuyProduct(const WEvent& /*event*/) {
  MyCardVerifyPurchaseReq request;
  request.cpTxId = _cpTxId;
  // Passes true because the event does not say how the payment ended; the server's verdict settles
  // that.
  finishPayment(/*paid=*/true, request, request.cpTxId);
}

void MyCardShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  // The verdict does not say which transaction it is for: the oldest of the product that is awaited.
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, /*receipt=*/"");
  } else {
    forgetOrder(*answer, /*receipt=*/"");
  }
}

}  // namespace tav
