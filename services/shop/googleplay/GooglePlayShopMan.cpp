#include "services/shop/googleplay/GooglePlayShopMan.h"

#include <vector>

#include "core/util/ClientUtils.h"
#include "services/shop/records/ShopRequests.h"

namespace tav {
namespace {

constexpr char kReceiptFileName[] = "/receipts.data";

bool isConsumable(const GooglePlayPurchase& purchase) {
  return purchase.itemType == GooglePlayProduct::kConsumable &&
         purchase.purchaseState == GooglePlayPurchase::kPurchased;
}

GooglePlayVerifyPurchaseReq proofOf(const GooglePlayPurchase& purchase) {
  GooglePlayVerifyPurchaseReq request;
  request.productId = purchase.sku;
  request.packageName = purchase.packageName;
  request.purchaseData = purchase.originalJson;
  request.signature = purchase.signature;
  request.orderId = purchase.orderId;
  return request;
}

}  // namespace

GooglePlayShopMan* GooglePlayShopMan::getInstance() {
  static engine::Immortal<GooglePlayShopMan> instance;
  return instance.get();
}

void GooglePlayShopMan::init() {
  _receipts.open(ClientUtils::getInternalDocumentDirectory() + kReceiptFileName);
  for (const auto& [order, purchase] : _receipts.purchases())
    _ledger.expect({getPurchasePlatform(), purchase.sku, order});

  auto* helper = GooglePlayPurchaseHelper::getInstance();
  listen(helper, kEventTypeGooglePlayFinishInit, &GooglePlayShopMan::onFinishInit);
  listen(helper, kEventTypeGooglePlayFinishQueryInventory, &GooglePlayShopMan::onFinishQueryInventory);
  listen(helper, kEventTypeGooglePlayFinishPurchase, &GooglePlayShopMan::onFinishPurchase);
  listen(helper, kEventTypeGooglePlayFinishConsume, &GooglePlayShopMan::onFinishConsume);
  helper->init(/*debugLogging=*/false);
}

void GooglePlayShopMan::onFinishInit(const GooglePlayFinishInitEvent& event) {
  _setupResult = event.result;
  queryInventory();
}

void GooglePlayShopMan::onCatalogueInstalled(const GooglePlayShopConfig& /*catalogue*/) { queryInventory(); }

void GooglePlayShopMan::queryInventory() {
  if (_setupResult != GooglePlayEvent::kSuccess || _platformProducts.empty()) return;

  std::vector<std::string> consumables;
  std::vector<std::string> subscriptions;
  for (const Product& product : _platformProducts) {
    if (product.skuType == Product::kConsumable) consumables.push_back(product.productId);
    if (product.skuType == Product::kSubscription) subscriptions.push_back(product.productId);
  }
  GooglePlayPurchaseHelper::getInstance()->queryInventory(consumables, subscriptions);
}

void GooglePlayShopMan::onFinishQueryInventory(const GooglePlayFinishQueryInventoryEvent& event) {
  if (event.result != GooglePlayEvent::kSuccess || !event.inventory) return;

  for (Product& product : _platformProducts) {
    const auto detail = event.inventory->skuDetails.find(product.productId);
    if (detail == event.inventory->skuDetails.end()) continue;
    product.price = detail->second.price;
    product.currency.clear();  // The store's price text names its own currency.
  }
  for (const auto& [sku, purchase] : event.inventory->purchases) {
    if (isConsumable(purchase)) _pendingPurchases.try_emplace(sku, purchase);
  }
  consumePurchases();
}

void GooglePlayShopMan::doBuyProduct(const ShopProduct* product) {
  const std::string& itemType = static_cast<const Product*>(product)->skuType;
  GooglePlayPurchaseHelper::getInstance()->purchase(product->productId, itemType, /*developerPayload=*/"");
}

void GooglePlayShopMan::onFinishPurchase(const GooglePlayFinishPurchaseEvent& event) {
  if (event.result != GooglePlayEvent::kSuccess || !event.purchase) {
    if (_buyingProduct) onPostBuyProductFailed(_buyingProduct->productId);
    return;
  }
  // The refusal of an older receipt may have ended the wait while the player was paying.
  _stage = Stage::kPaying;
  _pendingPurchases[event.purchase->sku] = *event.purchase;
  consumePurchases();
}

void GooglePlayShopMan::consumePurchases() {
  if (!_shopReqToServerCallback) return;

  const auto pending = _pendingPurchases;
  for (const auto& [sku, purchase] : pending) {
    if (!isConsumable(purchase)) {
      _pendingPurchases.erase(sku);
    } else if (_receipts.keep(purchase)) {
      GooglePlayPurchaseHelper::getInstance()->consume(purchase);
      continue;
    }
    if (isBuying(sku)) onPostBuyProductFailed(sku);
  }
}

void GooglePlayShopMan::onFinishConsume(const GooglePlayFinishConsumeEvent& event) {
  if (!event.purchase) {
    if (_stage == Stage::kPaying && _buyingProduct && _pendingPurchases.contains(_buyingProduct->productId)) {
      onPostBuyProductFailed(_buyingProduct->productId);
    }
    return;
  }
  // A purchase can be handed to the store again before the first answer is in; only that first answer counts.
  const GooglePlayPurchase& purchase = *event.purchase;
  const bool wasPending = _pendingPurchases.erase(purchase.sku) > 0;
  if (event.result == GooglePlayEvent::kSuccess) {
    GooglePlayVerifyPurchaseReq request = proofOf(purchase);
    submitPayment(request, ReceiptFile::orderOf(purchase));
  } else if (wasPending) {
    onPostBuyProductFailed(purchase.sku);
  }
}

void GooglePlayShopMan::doCheckUnfinishedPurchases() {
  const ReceiptFile::Purchases unsettled = _receipts.purchases();
  for (const auto& [order, purchase] : unsettled) {
    const PurchaseLedger::Order paid{getPurchasePlatform(), purchase.sku, order};
    if (_ledger.isDelivered(paid)) {
      // The goods were granted, but their save failed or the run ended before the receipt was let go.
      if (_ledger.save()) forgetReceipt(paid);
    } else if (!_pendingPurchases.contains(purchase.sku)) {
      // A receipt kept this run, whose consume failed, is awaited from now on as well as those of earlier runs.
      _ledger.expect(paid);
      GooglePlayVerifyPurchaseReq request = proofOf(purchase);
      sendToServer(request);
    }
  }
  consumePurchases();
}

void GooglePlayShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* answer) {
  const std::string& order = static_cast<const GooglePlayVerifyPurchaseRes*>(answer)->orderId;
  if (ok) {
    onPostVerifyPurchaseSuccess(answer, order);
  } else if (const auto refused = forgetOrder(*answer, order)) {
    _receipts.forget(refused->id);
  }
}

void GooglePlayShopMan::onDeliverySaved(const std::string& order) { _receipts.forget(order); }

void GooglePlayShopMan::forgetReceipt(const PurchaseLedger::Order& order) {
  _ledger.forget(order);
  _receipts.forget(order.id);
}

}  // namespace tav
