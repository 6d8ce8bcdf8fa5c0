/*
 * Carries MyCard calls between C++ and Java. The outgoing functions each forward their arguments
 * to a static method of one Java class, and the exported function brings the end of a payment back
 * to the helper.
 */
#include "services/shop/mycard/MyCardBridge.h"

#include "platform/jni/Call.h"
#include "services/shop/mycard/MyCardPurchaseHelper.h"

namespace {

constexpr char kMyCardPay[] = "tav/mycard/MyCardPay";

}  // namespace

void tav_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer) {
  jni::callStatic<void>(kMyCardPay, "init", gameId, companySecurityKey, isTestServer);
}

void tav_android_mycard_changeRealm(const std::string& realmId, const std::string& realmName) {
  jni::callStatic<void>(kMyCardPay, "changeRealm", realmId, realmName);
}

void tav_android_mycard_changeCharacter(const std::string& characterId, const std::string& characterName) {
  jni::callStatic<void>(kMyCardPay, "changeCharacter", characterId, characterName);
}

void tav_android_mycard_pay(const std::string& description, const std::string& price, const std::string& cpTxId,
                            const std::string& count) {
  jni::callStatic<void>(kMyCardPay, "pay", description, price, cpTxId, count);
}

// JNI finds this function by its name, which spells out the package, class and method, so renaming
// either side breaks the link.
extern "C" JNIEXPORT void JNICALL Java_tav_mycard_MyCardPay_onFinishPay(JNIEnv*, jclass) {
  tav::MyCardPurchaseHelper::getInstance()->onFinishPay();
}
