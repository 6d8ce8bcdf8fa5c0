/*
 * Builds the wallet shop on first use and shares that one instance.
 */
#include "services/shop/mol/MOLPointsWalletShopMan.h"

namespace tav {

MOLPointsWalletShopMan* MOLPointsWalletShopMan::getInstance() {
  static engine::Immortal<MOLPointsWalletShopMan> instance;
  return instance.get();
}

}  // namespace tav
