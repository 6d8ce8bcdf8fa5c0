/*
 * Stands between the MyCard shop and the Java bridge. Requests go straight through to the bridge
 * without being checked or stored here, and the end of a payment comes back as an event to whoever
 * listens on the single instance.
 */
#include "services/shop/mycard/MyCardPurchaseHelper.h"

#include "platform/engine/base/Immortal.h"
#include "services/shop/mycard/MyCardBridge.h"

namespace tav {

MyCardPurchaseHelper* MyCardPurchaseHelper::getInstance() {
  static engine::Immortal<MyCardPurchaseHelper> instance;
  return instance.get();
}

void MyCardPurchaseHelper::init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer) {
  tav_android_mycard_init(gameId, companySecurityKey, isTestServer);
}

void MyCardPurchaseHelper::changeRealm(const std::string& realmId, const std::string& realmName) {
  tav_android_mycard_changeRealm(realmId, realmName);
}

void MyCardPurchaseHelper::changeCharacter(const std::string& characterId, const std::string& characterName) {
  tav_android_mycard_changeCharacter(characterId, characterName);
}

void MyCardPurchaseHelper::pay(const std::string& description, const std::string& price, const std::string& cpTxId,
                               const std::string& count) {
  tav_android_mycard_pay(description, price, cpTxId, count);
}

// The event carries neither a result nor a transaction id, so the listener has to remember which
// payment it started.
void MyCardPurchaseHelper::onFinishPay() { dispatchEvent(kEventTypeMyCardOnFinishPay); }

}  // namespace tav
