#include "services/shop/mol/MOLPointsCardShopMan.h"

namespace tav {

MOLPointsCardShopMan* MOLPointsCardShopMan::getInstance() {
  static engine::Immortal<MOLPointsCardShopMan> instance;
  return instance.get();
}

/// The first tier that the amount reaches, or else the last. A tier without a price gives no rate, and does not count.
const MOLPointsCardProduct* MOLPointsCardShopMan::tierOf(int64_t amount) const {
  const Product* tier = nullptr;
  for (const Product& product : _platformProducts) {
    if (product.priceInFractionUnit <= 0) continue;
    tier = &product;
    if (product.priceInFractionUnit <= amount) break;
  }
  return tier;
}

int64_t MOLPointsCardShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* answer,
                                                             const ShopProduct* /*product*/, int percent) const {
  const auto* payment = dynamic_cast<const MOLVerifyPurchaseRes*>(answer);
  const Product* tier = payment && payment->amount > 0 ? tierOf(payment->amount) : nullptr;
  if (!tier) return 0;

  int64_t scaled = 0;
  if (__builtin_mul_overflow(int64_t{percent} * tier->quantity, payment->amount, &scaled)) {
    engine::log("error:MOLPointsCardShopMan::calculateBoughtVirtualCurrency impossible amount ", payment->amount);
    return 0;
  }
  return scaled / tier->priceInFractionUnit / kNoDiscount;
}

}  // namespace tav
