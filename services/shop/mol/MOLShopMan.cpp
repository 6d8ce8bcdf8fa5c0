/*
 * Runs a MOL purchase as two exchanges with the server and a web page between them. doBuyProduct
 * asks for a payment to be opened, onPostBeginPurchase shows the page that the answer names, and
 * the page's end goes to finishPayment together with a verify request. The payment id links the
 * steps, from the begin answer through to the verdict.
 */
#include "services/shop/mol/MOLShopMan.h"

#include "core/util/CommonUtils.h"
#include "platform/engine/app/Director.h"
#include "platform/engine/base/Log.h"
#include "services/shop/records/ShopAnswers.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {
namespace {

/// The address comes from the server, which must not get to open local files or other apps.
bool isWebAddress(const std::string& address) {
  std::string lowered = address;
  CommonUtils::toLowerCase(lowered);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

}  // namespace

void MOLShopMan::init() {
  listen(MOLPurchaseHelper::getInstance(), kEventTypeMOLOnFinishPay, &MOLShopMan::onFinishBuyProduct);
}

void MOLShopMan::doBuyProduct(const ShopProduct* product) {
  MOLBeginPurchaseReq request;
  request.productId = product->productId;
  request.purchasePlatform = getPurchasePlatform();
  _stage = Stage::kAskingServer;
  sendToServer(request);
}

bool MOLShopMan::understandsBegin(const ShopBeginPurchaseRes& answer) const {
  return dynamic_cast<const MOLBeginPurchaseRes*>(&answer) != nullptr;
}

void MOLShopMan::onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes* answer) {
  // The pending product must exist, because the failure path below reads its id.
  if (!ok || !_buyingProduct) return;
  const auto& page = *static_cast<const MOLBeginPurchaseRes*>(answer);
  if (!isWebAddress(page.paymentUrl)) {
    engine::log("error:MOLShopMan::onPostBeginPurchase the payment page is no web address");
    onPostBuyProductFailed(_buyingProduct->productId);
    return;
  }
  // Stored before the page opens, so that its close event finds the id to match.
  _paymentId = page.paymentId;
  _stage = Stage::kPaying;
  const engine::Size view = engine::Director::getInstance()->view().frameSize;
  MOLPurchaseHelper::getInstance()->openWebView(static_cast<int>(view.width), static_cast<int>(view.height),
                                                page.paymentUrl, page.returnUrl, page.paymentId);
}

void MOLShopMan::onFinishBuyProduct(const MOLOnFinishPayEvent& event) {
  // An empty optional equals no string, so once the id is reset, a repeated close event for the
  // same payment is ignored.
  if (event.paymentId != _paymentId) return;
  _paymentId.reset();

  MOLVerifyPurchaseReq request;
  request.purchasePlatform = getPurchasePlatform();
  request.paymentId = event.paymentId;
  finishPayment(!event.failed, request, event.paymentId);
}

void MOLShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  const std::string& paymentId = static_cast<const MOLVerifyPurchaseRes*>(answer)->paymentId;
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, paymentId);
  } else {
    forgetOrder(*answer, paymentId);
  }
}

}  // namespace tav
